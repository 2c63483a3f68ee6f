#include "tests/support/switchsim.h"

namespace qsxtest {

std::string simImage(const std::string& name) {
    return std::string(QSX_SIM_IMAGES) + "/" + name;
}

bool SwitchSim::start(const std::string& image, const Args& options) {
    // A few tries: the free port may be taken between the look-up and the bind.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = freeUdpPort();
        Args argv = {QSX_SWITCHSIM, "--listen", peer(), "--image", image};
        argv.insert(argv.end(), options.begin(), options.end());
        if (!process_.start(argv))
            return false;
        if (process_.waitForOutput("ready"))
            return true;
        process_.stop();
    }
    return false;
}

CommandResult SwitchSim::run(const std::string& tool, const Args& security, const Args& args,
                             const Args& toolOptions) const {
    Args argv = {tool, "-On"};
    argv.insert(argv.end(), security.begin(), security.end());
    argv.insert(argv.end(), toolOptions.begin(), toolOptions.end());
    argv.push_back(peer());
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv, std::chrono::seconds(60));
}

}  // namespace qsxtest
