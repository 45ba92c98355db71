/*
 * Passes the tennis application's title, version and factory to the platform's runner, whose
 * result becomes the process's exit code.
 */
#include "platform/runtime/Main.h"
#include "tennis/WobbetTennis.h"

int main(int argc, char** argv) {
    using tennis::WobbetTennis;
    return platform::runApplication(
        argc, argv,
        {.name = "wobbet-tennis", .title = WobbetTennis::TITLE, .version = WobbetTennis::VERSION, .create = [] {
             return platform::make<WobbetTennis>();
         }});
}
