#pragma once
// The desktop stand-in of the platform's store: every purchase ends, a frame later on the main
// thread, as its outcome says: scripted outcomes first (tests), else the setting
// HEROTOWN_STORE_OUTCOME ("complete", the default, "cancel" or "fail"). Completions are kept in
// the journal "store_journal.json" of the data folder until they are finished, so a completion
// whose grant was not saved before a quit is delivered once at the next start. Nothing is
// charged and no receipt is made.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "framework/native/purchase_store.h"

namespace framework {

class DesktopStandInStore : public PurchaseStore {
public:
    enum class Outcome { Complete, Cancel, Fail };

    struct Options {
        // The folder of the journal; empty: the data folder, found when the store starts.
        std::filesystem::path dataFolder;
        Outcome outcome = Outcome::Complete;
    };

    // The outcome a setting names; none for a text that names none.
    static std::optional<Outcome> OutcomeNamed(const std::string& text);
    // The outcome of HEROTOWN_STORE_OUTCOME; Complete when unset (an unknown value is logged).
    static Outcome OutcomeFromSetting();

    explicit DesktopStandInStore(Options options);
    ~DesktopStandInStore() override;
    DesktopStandInStore(const DesktopStandInStore&) = delete;
    DesktopStandInStore& operator=(const DesktopStandInStore&) = delete;

    void Start(Delivery delivery) override;
    void Purchase(int32_t product) override;
    void Finish(uint64_t purchaseId) override;

    // The next purchases end this way, in order, before the setting applies again.
    void ScriptOutcomes(std::deque<Outcome> outcomes);
    // The completions not finished yet.
    size_t UnfinishedCount() const;

    static constexpr const char* kJournalFile = "store_journal.json";

private:
    struct State;
    std::shared_ptr<State> m_state;
};

}  // namespace framework
