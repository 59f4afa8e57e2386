#pragma once
// The shape shared by the system attributes that list classes: made with Of<Classes...>(), which
// registers the classes with the engine's type registry so that they can be found by their index.
#include <typeindex>
#include <vector>

namespace Tarnix::Core {

template <class Attribute> class ClassListAttribute {
public:
    template <class... Classes> static Attribute Of() {
        (Classes::StaticType(), ...);
        Attribute attribute;
        attribute._classes = {std::type_index(typeid(Classes))...};
        return attribute;
    }

protected:
    // As given, duplicates included.
    const std::vector<std::type_index>& Classes() const { return _classes; }

private:
    std::vector<std::type_index> _classes;
};

} // namespace Tarnix::Core
