// A fresh persistent data folder for one test, removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/Platform.h"
#include "engine/Settings.h"

class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id keep tests in parallel processes apart.
        // current_test_info() is null outside a running test, so create this only inside one.
        path = std::filesystem::temp_directory_path() / ("skerry-engine-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        // The path comes first, so that Reload drops the previous test's values and later reads
        // look here.
        engine::Platform::SetPersistentDataPath(path);
        engine::Settings::Reload();
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which matters in a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};
