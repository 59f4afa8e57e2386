/*
 * Holds the one interface source the renderer asks, as a pointer it does not own.
 */
#include "engine/render/InterfacePass.h"

namespace Engine::InterfacePass {

namespace {
InterfaceSource* current = nullptr;
} // namespace

void Source(InterfaceSource* source) {
    current = source;
}
InterfaceSource* Source() {
    return current;
}

} // namespace Engine::InterfacePass
