#pragma once

#include "core/text_resources.h"

#include <memory>
#include <utility>

// Makes `module` the active resource module for the lifetime of the object, then makes the
// previously active module active again.
class ScopedActiveResourceModule
{
public:
    explicit ScopedActiveResourceModule(std::shared_ptr<const ResourceModule> module)
    {
        ActiveResourceModule::set(std::move(module));
    }
    ~ScopedActiveResourceModule() { ActiveResourceModule::set(m_previous); }
    ScopedActiveResourceModule(const ScopedActiveResourceModule &) = delete;
    ScopedActiveResourceModule &operator=(const ScopedActiveResourceModule &) = delete;

private:
    std::shared_ptr<const ResourceModule> m_previous = ActiveResourceModule::get();
};
