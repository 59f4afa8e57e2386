#pragma once
// Internal: one replaceable, process-wide implementation of a device service, made on first use
// from its default class. Installing null brings a fresh default back.
#include <memory>

namespace Engine::ServiceDetail {

template <class Service, class Default> class Slot {
public:
    Service& Get() {
        if (!_current) _current = std::make_shared<Default>();
        return *_current;
    }
    void Install(std::shared_ptr<Service> service) { _current = std::move(service); }

private:
    std::shared_ptr<Service> _current;
};

} // namespace Engine::ServiceDetail
