// Static calls into a Java virtual machine, for a host that has one.
#pragma once

#include <jni.h>

#include "engine/devices.h"

namespace engine {

class JavaCalls : public StaticCalls {
public:
    explicit JavaCalls(JavaVM& machine) : vm(machine) {}

    // A method that throws counts as one that is not there.
    std::optional<std::string> call(const StaticMethod& method, std::span<const std::int32_t> arguments) override;

private:
    JavaVM& vm;
};

}  // namespace engine
