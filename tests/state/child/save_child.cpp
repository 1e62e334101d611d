// The process the save reliability test kills: it loads the player state from the save files of a
// folder and then saves changing state as fast as it can, printing the counter of every save that
// has completed, and "s" as each save begins. Usage: state_save_child <documents folder>
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "state/save/PersistentStorage.h"

#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    engine::Log::setStderrEnabled(false);
    engine::Paths::setDocumentsDir(argv[1]);
    int counter = 0;
    // Saves alternate between the two ring names now and then, as network time comes and goes.
    PersistentStorage::setOnlineProbe([&counter] { return counter % 5 < 2; });
    auto store = PersistentStorage::storageFromLocalFile(engine::Paths::join(argv[1], "core.dmp"));
    counter = store->intForKey("counter", 0);
    while (true) {
        ++counter;
        store->setInt("counter", counter);
        // Values whose content and length change with every save, so a torn file cannot pass.
        for (int k = 0; k < 200; ++k)
            store->setString("k" + std::to_string(k),
                             std::string(static_cast<size_t>((counter + k) % 37), 'a' + k % 26) +
                                 std::to_string(counter * 31 + k));
        if (counter % 3 == 0)
            store->removeKey("extra");
        else
            store->setString("extra", std::to_string(counter));
        if (::write(STDOUT_FILENO, "s\n", 2) < 0) return 1;
        // A save is complete once the worker has put its file in place.
        if (store->save() && store->flush()) {
            std::string line = std::to_string(counter) + "\n";
            if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
        }
    }
}
