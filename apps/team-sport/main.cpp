/*
 * Gives the platform's application runner a name, title, version and factory, and returns its
 * result as the exit code.
 */
#include "platform/runtime/Main.h"
#include "team/TeamSport.h"

int main(int argc, char** argv) {
    using team::TeamSport;
    return platform::runApplication(
        argc, argv, {.name = "team-sport", .title = TeamSport::TITLE, .version = TeamSport::VERSION, .create = [] {
                         return platform::make<TeamSport>();
                     }});
}
