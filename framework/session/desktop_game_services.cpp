#include "framework/session/desktop_game_services.h"

#include <fstream>
#include <random>

#include "engine/core/log.h"
#include "engine/platform/paths.h"

namespace framework {
namespace {

constexpr const char* kAccountFile = "game-services-account";

bool IsAccountId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewAccountId() {
    std::random_device device;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 8; ++i) {
        uint32_t word = device();
        for (int nibble = 0; nibble < 8; ++nibble) {
            id += kHex[(word >> (nibble * 4)) & 0xf];
        }
    }
    return id.substr(0, 32);
}

}  // namespace

DesktopGameServices::DesktopGameServices(std::filesystem::path folder) : m_folder(std::move(folder)) {}

void DesktopGameServices::Authenticate(std::function<void(bool)> callback) {
    std::filesystem::path folder = m_folder.empty() ? engine::Paths::PersistentDataPath() : m_folder;
    std::filesystem::path file = folder / kAccountFile;
    std::string id;
    {
        std::ifstream in(file);
        std::getline(in, id);
    }
    if (!IsAccountId(id)) {
        id = NewAccountId();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        std::ofstream out(file, std::ios::trunc);
        out << id << '\n';
        out.close();
        if (!out) {
            engine::Log::Error("the game-services account could not be kept in {}", file.string());
            callback(false);
            return;
        }
    }
    m_accountId = id;
    callback(true);
}

}  // namespace framework
