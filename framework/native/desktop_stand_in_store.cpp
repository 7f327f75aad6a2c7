/*
 * Keeps each purchase's progress in one State, shared between the store and the work it posts to
 * the main thread. Posted work holds that state weakly, so work that runs after the store is
 * destroyed finds nothing and ends. A completed purchase is given an id, written to the journal
 * and only then delivered; it stays in the journal until Finish removes it. Start installs the
 * receiver and posts the completions still in the journal.
 */
#include "framework/native/desktop_stand_in_store.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/paths.h"
#include "engine/runtime/main_thread.h"

namespace framework {

struct DesktopStandInStore::State {
    std::filesystem::path journal;
    Outcome outcome = Outcome::Complete;
    std::deque<Outcome> scripted;
    Delivery delivery;
    // Unfinished completions: id -> product.
    std::map<uint64_t, int32_t> unfinished;
    // Starts at 1 because id 0 is what a purchase that did not complete is delivered with.
    uint64_t nextId = 1;
    // Completions delivered in this run (each is delivered once a run).
    std::set<uint64_t> delivered;

    // Finds the data folder's journal when no folder was given, and reads it.
    void Open() {
        // A path already set means the journal was loaded, here or in the constructor, so repeated
        // calls do not read it again over the entries in memory.
        if (journal.empty()) {
            journal = engine::Paths::PersistentDataPath() / kJournalFile;
            Load();
        }
    }

    void Load() {
        std::optional<std::string> text = engine::AtomicFile::Read(journal);
        if (!text) {
            return;
        }
        // With exceptions turned off, broken text parses to a discarded value. That is no object
        // either, so it ends in the same branch as valid JSON of another kind, such as a bare
        // array.
        nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            engine::Log::Error("The store journal {} is unreadable; it is started anew", journal.string());
            return;
        }
        nextId = json.value("next", uint64_t{1});
        for (const nlohmann::json& entry : json.value("unfinished", nlohmann::json::array())) {
            // An entry with a missing or wrongly typed field is skipped by itself; the others
            // still load.
            if (entry.is_object() && entry.contains("id") && entry.contains("product") &&
                entry["id"].is_number_unsigned() && entry["product"].is_number_integer()) {
                const auto id = entry["id"].get<uint64_t>();
                unfinished[id] = entry["product"].get<int32_t>();
                // Keeps new ids above every loaded one: a "next" of 3 beside an unfinished id 7
                // gives 8, so a later purchase cannot overwrite entry 7.
                nextId = std::max(nextId, id + 1);
            }
        }
    }

    bool Save() const {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [id, product] : unfinished) {
            list.push_back({{"id", id}, {"product", product}});
        }
        const nlohmann::json json{{"next", nextId}, {"unfinished", list}};
        return engine::AtomicFile::Write(journal, json.dump());
    }

    void Deliver(int32_t product, bool completed, uint64_t id) {
        // Only completions are checked for repeats. Failed and cancelled purchases all share id 0,
        // so remembering it would swallow every one after the first.
        if (completed) {
            if (delivered.contains(id)) {
                return;
            }
            delivered.insert(id);
        }
        if (delivery) {
            delivery(product, completed, id);
        }
    }
};

std::optional<DesktopStandInStore::Outcome> DesktopStandInStore::OutcomeNamed(const std::string& text) {
    if (text == "complete") {
        return Outcome::Complete;
    }
    if (text == "cancel") {
        return Outcome::Cancel;
    }
    if (text == "fail") {
        return Outcome::Fail;
    }
    return std::nullopt;
}

DesktopStandInStore::Outcome DesktopStandInStore::OutcomeFromSetting() {
    const char* setting = std::getenv("HEROTOWN_STORE_OUTCOME");
    if (setting == nullptr || *setting == '\0') {
        return Outcome::Complete;
    }
    std::optional<Outcome> outcome = OutcomeNamed(setting);
    if (!outcome) {
        engine::Log::Error(
            "HEROTOWN_STORE_OUTCOME is \"{}\", not complete, cancel or fail; purchases complete", setting);
        return Outcome::Complete;
    }
    return *outcome;
}

DesktopStandInStore::DesktopStandInStore(Options options) : m_state(std::make_shared<State>()) {
    m_state->outcome = options.outcome;
    if (!options.dataFolder.empty()) {
        m_state->journal = options.dataFolder / kJournalFile;
        m_state->Load();
    }
}

DesktopStandInStore::~DesktopStandInStore() {
    // Results still on their way go nowhere.
    m_state->delivery = nullptr;
}

void DesktopStandInStore::Start(Delivery delivery) {
    m_state->Open();
    m_state->delivery = std::move(delivery);
    std::weak_ptr<State> weak = m_state;
    for (const auto& [id, product] : m_state->unfinished) {
        // The entry is looked up again when the work runs, so a completion finished in the
        // meantime is not delivered.
        engine::MainThread::Post([weak, id = id, product = product] {
            if (std::shared_ptr<State> state = weak.lock(); state && state->unfinished.contains(id)) {
                state->Deliver(product, true, id);
            }
        });
    }
}

void DesktopStandInStore::Purchase(int32_t product) {
    // The outcome is fixed at the time of the call, not when the posted work runs, so scripted
    // outcomes are used up in the order of the calls.
    Outcome outcome = m_state->outcome;
    if (!m_state->scripted.empty()) {
        outcome = m_state->scripted.front();
        m_state->scripted.pop_front();
    }
    std::weak_ptr<State> weak = m_state;
    engine::MainThread::Post([weak, product, outcome] {
        std::shared_ptr<State> state = weak.lock();
        if (!state) {
            return;
        }
        if (outcome != Outcome::Complete) {
            state->Deliver(product, false, 0);
            return;
        }
        // Start may not have run yet; the journal must be loaded before an id is taken from it.
        state->Open();
        const uint64_t id = state->nextId++;
        state->unfinished[id] = product;
        // Saving comes before delivery, so a completion that was handed out can be found again
        // after a quit. When saving fails the id is not reused, as nextId has already moved on.
        if (!state->Save()) {
            // A completion that cannot be kept is not handed out: the purchase fails.
            state->unfinished.erase(id);
            state->Deliver(product, false, 0);
            return;
        }
        state->Deliver(product, true, id);
    });
}

void DesktopStandInStore::Finish(uint64_t purchaseId) {
    // An id that is unknown or already finished removes nothing, and the journal is not rewritten.
    if (m_state->unfinished.erase(purchaseId) > 0) {
        m_state->Save();
    }
}

void DesktopStandInStore::ScriptOutcomes(std::deque<Outcome> outcomes) {
    m_state->scripted = std::move(outcomes);
}

size_t DesktopStandInStore::UnfinishedCount() const {
    return m_state->unfinished.size();
}

}  // namespace framework
