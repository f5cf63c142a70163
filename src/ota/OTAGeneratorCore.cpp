#include "ota/OTAGeneratorCore.h"

#include "base/TextRules.h"
#include "ota/OTADistribution.h"
#include "ota/OTAInstallPage.h"
#include "ota/OTAPageActions.h"
#include "platform/GuiThread.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

using TextRules::TrimSet;

} // namespace

OTAGeneratorCore::OTAGeneratorCore(Reader reader, QObject *parent) : QObject(parent), m_reader(std::move(reader)) {
    connect(&m_toast, &OTAToast::changed, this, &OTAGeneratorCore::changed);
}

// A write in progress finishes its files (the write queue waits for it); its result is no longer
// applied.
OTAGeneratorCore::~OTAGeneratorCore() = default;

void OTAGeneratorCore::waitForBackgroundWork() {
    WorkQueue::shared().waitForDone();
    m_writes.waitForDone();
    // The finished work has posted its results to this thread; deliver them now.
    QCoreApplication::sendPostedEvents();
}

void OTAGeneratorCore::setIdentifier(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_identifier, value))
        emit changed();
}
void OTAGeneratorCore::setVersion(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_version, value))
        emit changed();
}
void OTAGeneratorCore::setBuild(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_build, value))
        emit changed();
}
void OTAGeneratorCore::setAppName(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_appName, value))
        emit changed();
}
void OTAGeneratorCore::setMinSdk(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_minSdk, value))
        emit changed();
}
void OTAGeneratorCore::setNotes(const QString &value) {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (OTAPageActions::assign(m_notes, value))
        emit changed();
}

void OTAGeneratorCore::accept(const QString &path) {
    DOVENRIK_ASSERT_GUI_THREAD();
    // A refused file leaves the chosen artifact and a running read alone.
    if (const auto refused = refusal(QFileInfo(path))) {
        m_readError = *refused;
        emit changed();
        return;
    }
    const ResultGuard guard(this, m_readGeneration);
    m_writeGeneration.invalidate();
    m_artifactPath = path;
    forgetOutput();
    m_generateError.clear();
    m_readError.clear();
    m_readWarnings.clear();
    m_profileKind.reset();
    m_iconPNG.reset();
    m_isReading = true;
    m_isGenerating = false;
    emit changed();
    runOffThread([reader = m_reader, path] { return reader(path); })
        .then(this, [this, guard](const Outcome<ArtifactInspection> &outcome) {
            if (guard.stillCurrent())
                applyReadResult(outcome);
        });
}

void OTAGeneratorCore::applyReadResult(const Outcome<ArtifactInspection> &outcome) {
    m_isReading = false;
    if (!outcome) {
        // The details stay for the user to correct.
        m_readError = texts().readFailed.arg(outcome.errorText());
        emit changed();
        return;
    }
    OTAArtifactFacts read = facts(*outcome);
    m_identifier = read.identifier;
    m_version = read.version;
    m_build = read.build;
    m_appName = read.appName;
    m_minSdk = read.minSdk;
    m_profileKind = read.profileKind;
    m_iconPNG = OTAPageActions::storeIcon(*outcome);
    m_readWarnings = read.warnings;
    if (read.problem)
        m_readError = *read.problem;
    emit changed();
}

std::optional<QString> OTAGeneratorCore::blockingReason() const {
    if (m_artifactPath.isEmpty())
        return texts().chooseFile;
    if (m_isReading)
        return texts().reading;
    if (m_isGenerating)
        return tr("설치 파일을 만드는 중입니다.");
    if (TextRules::trimmed(m_identifier, TrimSet::whitespaceAndNewlines).isEmpty())
        return texts().identifierMissing;
    return settingsProblem();
}

std::optional<ResultGuard> OTAGeneratorCore::beginWrite() {
    DOVENRIK_ASSERT_GUI_THREAD();
    if (blockingReason())
        return std::nullopt;
    const ResultGuard guard(this, m_writeGeneration);
    m_isGenerating = true;
    m_generateError.clear();
    forgetOutput();
    emit changed();
    return guard;
}

OTAWriteDetails OTAGeneratorCore::writeDetails() const {
    OTAWriteDetails details;
    details.artifactPath = m_artifactPath;
    details.identifier = TextRules::trimmed(m_identifier, TrimSet::whitespaceAndNewlines);
    details.version = TextRules::trimmed(m_version, TrimSet::whitespaceAndNewlines);
    details.build = TextRules::trimmed(m_build, TrimSet::whitespaceAndNewlines);
    details.appName = TextRules::trimmed(m_appName, TrimSet::whitespaceAndNewlines);
    if (details.appName.isEmpty())
        details.appName = QFileInfo(m_artifactPath).completeBaseName();
    details.minSdk = TextRules::trimmed(m_minSdk, TrimSet::whitespaceAndNewlines);
    details.changelog = OTADistribution::changelogLines(m_notes);
    details.iconPNG = m_iconPNG;
    details.brandIconPNG = OTADistribution::appIconPNG();
    return details;
}

QString OTAGeneratorCore::writeFailureText() { return tr("설치 파일을 만들지 못했습니다: %1"); }

void OTAGeneratorCore::copyAddress(const std::optional<QString> &pageURL, const QString &directAddress) {
    DOVENRIK_ASSERT_GUI_THREAD();
    OTAPageActions::copyToPasteboard(pageURL.value_or(directAddress));
    showToast(pageURL ? tr("설치 페이지 주소 복사됨") : texts().directAddressCopied);
}

void OTAGeneratorCore::showToast(const QString &text) { m_toast.show(text); }
