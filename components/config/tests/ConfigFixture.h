#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "components/config/Config.h"
#include "components/config/SystemDefaults.h"
#include "platform/Path.h"

// A fresh install folder with a system store built from the shipped defaults.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zovcfg-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = std::string(tmpl) + "/";
        systemDir_ = std::string(FromOsPath(dir_));
        std::filesystem::create_directories(dir_ + "Config");
        std::string error;
        ASSERT_TRUE(zovcfg::WriteFileAtomic(systemDir_ + "Config\\ZovSys.cfg",
                                            zovcfg::SerializeItems(zovcfg::SystemDefaults(), zovcfg::kStoreMagic),
                                            error))
            << error;
    }
    void TearDown() override {
        config_.reset();
        std::filesystem::remove_all(dir_);
    }

    // OS paths, for the test's own file access.
    std::string SystemStorePath() const { return dir_ + "Config/ZovSys.cfg"; }
    std::string UserStorePath() const { return dir_ + "Config/ZovUser.cfg"; }

    void WriteFile(const std::string& name, const std::string& text) {
        std::ofstream(dir_ + name, std::ios::binary) << text;
    }

    // Starts the component on the folder, as the host does at start-up.
    zovcfg::CConfig& Start() {
        config_ = std::make_unique<zovcfg::CConfig>();
        EXPECT_EQ(config_->Initialize(nullptr, systemDir_.c_str()), 1) << config_->LastProblem();
        return *config_;
    }
    // Saves and starts a new component on the same folder: what the next run sees.
    zovcfg::CConfig& Restart() {
        EXPECT_EQ(config_->Save(), 1) << config_->LastProblem();
        return Start();
    }

    std::string dir_;        // the install folder as an OS path
    std::string systemDir_;  // the same as the system path the component is given
    std::unique_ptr<zovcfg::CConfig> config_;
};
