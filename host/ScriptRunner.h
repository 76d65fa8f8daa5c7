#pragma once

#include <string>

#include "host/GameHost.h"
#include "host/Script.h"

namespace host {

// Drives a started game through a script's commands, between frames.
class ScriptRunner {
  public:
    // 0: every command ran and every expect held; 1: an expect failed or the game asked for a
    // picture the manifest lacks; 2: a command could not be carried out.
    struct Result {
        int status = 0;
        std::string message;  // one line saying what differed, empty on success
    };

    explicit ScriptRunner(GameHost& host) : host_(host) {}

    Result run(const Script& script);

  private:
    // Empty when the command ran; otherwise what went wrong, and `status` set.
    std::string execute(const ScriptCommand& command, int* status);
    std::string expect(const ScriptCommand& command);

    GameHost& host_;
};

}  // namespace host
