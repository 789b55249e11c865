// The catalogue build. The generators and the outline drawings register here in their fixed
// order; until they exist the catalogue stays empty and the start-up count line says so.
#include "shapes/catalogue.h"

#include "shapes/mesh.h"

void build_catalogue() {
    reset_catalogue();
}
