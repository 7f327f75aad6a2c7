#include "tests/framework/savepage/fake_page.h"

#include "framework/savepage/model_loader.h"

namespace savepage_test {

engine::Routine FakeModel::loadDataFile() {
    m_seen.push_back(framework::ModelLoader::Progress());
    co_await engine::NextFrame{};
}

engine::Routine FakeModel::parseData() {
    m_seen.push_back(framework::ModelLoader::Progress());
    co_await engine::NextFrame{};
}

}  // namespace savepage_test
