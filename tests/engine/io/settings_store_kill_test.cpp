// A child process writes the store over and over and is killed at a random moment, most often
// inside a flush; the store reopened holds the last flushed state or the one being flushed, never
// a mix and never a damaged file. GW_KILL_ROUNDS sets the number of kills (a longer run).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/io/SettingsStore.h"
#include "support/TempFolder.h"

namespace {

using engine::SettingsStore;

constexpr int kPayloadKeys = 200;

std::string keyOf(int i) {
    return "Key" + std::to_string(i);
}

// Every key holds the generation: a store that mixes two flushes shows two numbers.
[[noreturn]] void writeForever(const std::string& path, int firstGeneration, int ready) {
    SettingsStore store(path);
    for (int generation = firstGeneration;; ++generation) {
        store.setInt("generation", generation);
        for (int i = 0; i < kPayloadKeys; ++i) {
            store.setString(keyOf(i), std::to_string(generation) + std::string(40, 'x'));
        }
        if (!store.flush()) {
            _exit(3);
        }
        if (generation == firstGeneration) {
            char byte = 1;
            (void)!write(ready, &byte, 1);
        }
    }
}

int rounds() {
    const char* text = std::getenv("GW_KILL_ROUNDS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 25;
}

TEST(SettingsStoreKill, AKillDuringAFlushLeavesTheOldOrTheNewStateWhole) {
    test::TempFolder folder;
    const std::string path = folder.path() + SettingsStore::kFileName;
    std::mt19937 random(20261227);
    int generation = 1;
    for (int round = 0; round < rounds(); ++round) {
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe_ends[0]);
            writeForever(path, generation, pipe_ends[1]);
        }
        close(pipe_ends[1]);
        char byte = 0;
        // The first flush of the round is whole before the kill can come.
        ASSERT_EQ(read(pipe_ends[0], &byte, 1), 1) << "round " << round;
        close(pipe_ends[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

        SettingsStore reopened(path);
        const int stored = reopened.getInt("generation", -1);
        ASSERT_GE(stored, generation) << "round " << round;
        for (int i = 0; i < kPayloadKeys; ++i) {
            ASSERT_EQ(reopened.getString(keyOf(i)), std::to_string(stored) + std::string(40, 'x'))
                << "round " << round << ", " << keyOf(i);
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(name == SettingsStore::kFileName ||
                        name == std::string(SettingsStore::kFileName) + ".tmp")
                << "round " << round << " left " << name;
        }
        generation = stored + 1;
    }
}

}  // namespace
