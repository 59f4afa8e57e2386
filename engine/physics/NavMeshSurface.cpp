/*
 * Registers the surface component type; its behaviour is all in the header.
 */
#include "engine/physics/NavMeshSurface.h"

ENGINE_REGISTER(Engine::NavMeshSurface);
