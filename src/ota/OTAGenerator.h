#pragma once

#include "ota/OTAGeneratorCore.h"
#include "ota/OTAPageActions.h"
#include "platform/Defaults.h"
#include "platform/GuiThread.h"

#include <QFileInfo>

#include <functional>
#include <optional>
#include <utility>

// One OTA page's generator: the shared core with the settings and the output of one platform.
// Writer is the platform's side, a type with static members only:
//   Config, Output; configKey; normalized(Config) (the settings as the page keeps them);
//   refusal(QFileInfo), facts(ArtifactInspection), texts(), settingsProblem(Config);
//   write(OTAWriteRequest<Config>) (blocking, off the GUI thread, throws on failure);
//   pageURL(Output), directAddress(Output), revealedPath(Output, artifact path).
template <typename Writer>
class OTAGenerator final : public OTAGeneratorCore {
public:
    using Config = typename Writer::Config;
    using Output = typename Writer::Output;
    using Request = OTAWriteRequest<Config>;
    // Runs off the GUI thread and throws DovenrikError (or any std::exception) on failure.
    using Write = std::function<Output(const Request &request)>;

    OTAGenerator(Defaults &defaults, Reader reader, Write write = &Writer::write, QObject *parent = nullptr)
        : OTAGeneratorCore(std::move(reader), parent), m_defaults(defaults), m_write(std::move(write)),
          m_config(loadConfig(defaults)) {}

    const Config &config() const { return m_config; }
    const std::optional<Output> &output() const { return m_output; }

    // Stores the settings at once.
    void setConfig(const Config &config) {
        DOVENRIK_ASSERT_GUI_THREAD();
        m_config = Writer::normalized(config);
        m_defaults.setJsonText(Writer::configKey, m_config.toJson());
        emit changed();
    }

    // The stored settings, or the defaults when there are none or they cannot be read (then kept
    // aside before anything overwrites them).
    static Config loadConfig(Defaults &defaults) {
        std::optional<Config> stored;
        if (defaults.contains(Writer::configKey)) {
            if (const auto json = defaults.jsonText(Writer::configKey))
                stored = Config::fromJson(*json);
            if (!stored)
                defaults.preserveUnreadable(Writer::configKey);
        }
        return Writer::normalized(stored.value_or(Config{}));
    }

    void generate() override {
        const std::optional<ResultGuard> guard = beginWrite();
        if (!guard)
            return;
        Request request;
        static_cast<OTAWriteDetails &>(request) = writeDetails();
        request.config = m_config;
        runOffThread(m_writes, [write = m_write, request] { return write(request); })
            .then(this, [this, guard = *guard](const Outcome<Output> &outcome) {
                if (OTAPageActions::applyWriteOutcome(guard, outcome, m_isGenerating, m_output, m_generateError,
                                                      writeFailureText()))
                    emit changed();
            });
    }

    void copyInstallAddress() override {
        if (m_output)
            copyAddress(Writer::pageURL(*m_output), Writer::directAddress(*m_output));
    }

    void revealInFinder() override {
        OTAPageActions::revealIfExists(m_output ? Writer::revealedPath(*m_output, artifactPath()) : artifactPath());
    }

protected:
    std::optional<QString> refusal(const QFileInfo &file) const override { return Writer::refusal(file); }
    OTAArtifactFacts facts(const ArtifactInspection &inspection) const override { return Writer::facts(inspection); }
    OTAArtifactTexts texts() const override { return Writer::texts(); }
    std::optional<QString> settingsProblem() const override { return Writer::settingsProblem(m_config); }
    void forgetOutput() override { m_output.reset(); }

private:
    Defaults &m_defaults;
    Write m_write;
    Config m_config;
    std::optional<Output> m_output;
};
