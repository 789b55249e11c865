// prismfall-shapes: the catalogue inspector's commands (list, dump, sheet).
#pragma once
