#include "shapes/inspector.h"
