/*
 * Owns the Game beyond the start-up call, because the engine's base class keeps only a plain
 * pointer to it.
 */
#include "app/start_up.h"

#include "app/application.h"

namespace {

std::unique_ptr<sudsholm::Game> application;

}  // namespace

void sudsholm_start_up(const engine::Platform* platform) {
    platform->log_debug("main", "sudsholm_start_up");
    application = std::make_unique<sudsholm::Game>();
}
