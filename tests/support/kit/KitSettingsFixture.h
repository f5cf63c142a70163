#pragma once

#include "kit/VeskSettings.h"
#include "platform/Defaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Points the kit at a private settings store for the length of one test.
class KitSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_defaults = std::make_unique<Defaults>(m_dir.filePath(QStringLiteral("defaults.json")));
        VeskSettings::instance().use(m_defaults.get());
        VeskSettings::instance().setSystemPrefersDarkOverride(false);
    }
    void TearDown() override {
        VeskSettings::instance().setSystemPrefersDarkOverride(std::nullopt);
        VeskSettings::instance().use(nullptr);
    }
    Defaults &defaults() { return *m_defaults; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Defaults> m_defaults;
};
