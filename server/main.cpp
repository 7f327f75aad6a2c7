// herotown-server: the game's servers on this machine. Runs until SIGINT or SIGTERM.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "server/commands/coupon_command.h"
#include "server/commands/offerwall_command.h"
#include "server/commands/operate_command.h"
#include "server/game_server.h"
#include "server/settings.h"

// POSIX leaves it to the program to declare this array, which ends with a null pointer.
extern char** environ;

namespace {

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> values;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string text = *entry;
        // Splits at the first '=', so "A=b=c" gives A the value "b=c". An entry without '=' is
        // skipped.
        size_t equals = text.find('=');
        if (equals != std::string::npos) {
            values[text.substr(0, equals)] = text.substr(equals + 1);
        }
    }
    return values;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A command word first ("coupon", "operate", "offerwall"): its words, then the flags.
    std::string command;
    std::vector<std::string> commandWords;
    if (!args.empty() && (args[0] == "coupon" || args[0] == "operate" || args[0] == "offerwall")) {
        command = args[0];
        std::vector<std::string> flags;
        // Only the flags go on to ParseSettings, which would reject the command's own words as
        // unknown options.
        server::SplitCommandWords({args.begin() + 1, args.end()}, commandWords, flags);
        args = flags;
    }
    server::SettingsOutcome outcome = server::ParseSettings(args, Environment());
    if (outcome.kind == server::SettingsOutcome::Kind::Help) {
        std::fputs(server::HelpText().c_str(), stdout);
        return 0;
    }
    if (outcome.kind == server::SettingsOutcome::Kind::Invalid) {
        std::fprintf(stderr, "herotown-server: %s\n", outcome.message.c_str());
        // Bad settings exit with 2, a failed start with 1.
        return 2;
    }
    // A command runs with the same settings as the server would, then exits without listening.
    if (!command.empty()) {
        std::string output;
        // command holds one of three words here, so the last branch is "operate".
        int status = command == "coupon" ? server::RunCouponCommand(commandWords, outcome.settings, output)
                     : command == "offerwall"
                         ? server::RunOfferwallCommand(commandWords, outcome.settings, output)
                         : server::RunOperateCommand(commandWords, outcome.settings, output);
        std::fputs(output.c_str(), status == 0 ? stdout : stderr);
        return status;
    }

    // Signals are taken by sigwait below, not by whichever worker thread they would hit.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must come before the game
    // server starts any. An unblocked thread could take the signal and end the process without
    // Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away mid-answer must not end the program.
    signal(SIGPIPE, SIG_IGN);

    server::GameServer gameServer(outcome.settings);
    std::string error;
    if (!gameServer.Start(error)) {
        engine::Log::Error("herotown-server: {}", error);
        return 1;
    }
    std::printf("listening on http://%s:%d\n", gameServer.Settings().bindAddress.c_str(), gameServer.Port());
    // Output to a pipe or file is held in a buffer; without the flush a reader waiting for the
    // port might not see it while the program sits in sigwait.
    std::fflush(stdout);

    int received = 0;
    // Blocks the main thread until one of the two signals is pending; the server works on its own
    // threads meanwhile.
    sigwait(&stopSignals, &received);
    engine::Log::Info("herotown-server stopping");
    gameServer.Stop();
    return 0;
}
