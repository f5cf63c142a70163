#include "releaseeditor/views/StoreSubmitSection.h"

#include "base/DateText.h"
#include "base/TextRules.h"
#include "kit/VeskTextScale.h"
#include "releaseeditor/views/StoreEditorParts.h"
#include "store/StoreListing.h"
#include "store/StoreReleaseDrafts.h"
#include "store/StoreReleaseListing.h"
#include "store/StoreReleaseParts.h"
#include "store/StoreReleasePublishing.h"
#include "store/StoreReleaseStatus.h"
#include "store/StoreRules.h"
#include "ui/FieldLength.h"
#include "ui/FlowLayout.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>

namespace {
VeskSurface *card(const QString &title, const QString &symbol, QWidget *trailing = nullptr) {
    auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 14);
    surface->addContent(new VeskSectionTitle(title, symbol, trailing));
    return surface;
}

// A plain-text editor in the kit's field chrome; listing texts are never read as markup.
QPlainTextEdit *plainEditor(double points, int minimumHeight, int length) {
    auto *edit = new VeskTextBox(length);
    // Tab moves on to the next control rather than typing a tab into the notes.
    edit->setTabChangesFocus(true);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setFont(VeskFont::scaled(points));
    edit->setMinimumHeight(minimumHeight);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    return edit;
}

VeskLabel *smallNote(const QString &text) {
    auto *label = new VeskLabel(text, 11.5, QFont::Normal, VeskColor::inkTertiary);
    label->setWrap(true);
    return label;
}

bool isEditable(const StoreVersionState &state) {
    using K = StoreVersionState::Kind;
    switch (state.kind()) {
    case K::prepareForSubmission:
    case K::readyForReview:
    case K::rejected:
    case K::metadataRejected:
    case K::developerRejected: return true;
    default: return false;
    }
}
} // namespace

StoreSubmitSection::StoreSubmitSection(const StoreReleaseParts &parts, QWidget *parent)
    : QWidget(parent), m_status(parts.status), m_listing(parts.listing), m_drafts(parts.drafts),
      m_publishing(parts.publishing) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(22, 0, 22, 0);
    row->setSpacing(18);
    row->addWidget(buildLeft(), 1);
    row->addWidget(buildRight());
    connect(&m_listing, &StoreReleaseListing::snapshotChanged, this, &StoreSubmitSection::refresh);
    connect(&m_drafts, &StoreReleaseDrafts::draftsChanged, this, &StoreSubmitSection::refresh);
    connect(&m_status, &StoreReleaseStatus::statusChanged, this, &StoreSubmitSection::refresh);
    refresh();
}

QString StoreSubmitSection::notesText(const StoreReleaseDrafts &drafts) {
    const std::optional<StoreDraft> draft = drafts.currentDraft();
    return draft ? draft->notes() : QString();
}

std::optional<QUrl> StoreSubmitSection::consoleURL(const QString &appID) {
    if (appID.isEmpty()) return std::nullopt;
    QUrl url(QStringLiteral("https://appstoreconnect.apple.com"));
    // The id is one path segment whatever it holds.
    url.setPath(QStringLiteral("/apps/") + appID + QStringLiteral("/distribution"), QUrl::DecodedMode);
    if (!url.isValid() || url.path() != QStringLiteral("/apps/") + appID + QStringLiteral("/distribution")
        || appID.contains(QLatin1Char('/')))
        return std::nullopt;
    return url;
}

QWidget *StoreSubmitSection::buildLeft() {
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    VeskSurface *builds = card(tr("빌드"), QStringLiteral("hammer"));
    m_buildRows = new QVBoxLayout;
    m_buildRows->setSpacing(8);
    builds->contentLayout()->addLayout(m_buildRows);
    layout->addWidget(builds);

    m_counter = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary);
    m_counter->setFontSpec(11.5, QFont::Normal, true);
    VeskSurface *notes = card(tr("심사 노트"), QStringLiteral("text.bubble"), m_counter);
    m_notesPages = new QStackedWidget;
    m_notes = plainEditor(12.5, 220, FieldLength::box(storeReviewNotesLimit));
    m_notes->setAccessibleName(tr("심사 노트"));
    m_notesChrome = new VeskFieldChrome(m_notes);
    m_notesPages->addWidget(m_notesChrome);
    m_notesLocked = plainEditor(12.5, 220, FieldLength::box(storeReviewNotesLimit));
    m_notesLocked->setReadOnly(true);
    m_notesLocked->setAccessibleName(tr("심사 노트"));
    m_notesPages->addWidget(new VeskFieldChrome(m_notesLocked));
    notes->addContent(m_notesPages);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        // Only what the user types goes to the draft; the text set from the draft is already there.
        if (m_notes->toPlainText() != notesText(m_drafts)) m_drafts.setNotes(m_notes->toPlainText());
        m_counter->setText(tr("%1 / 4000").arg(TextRules::graphemeCount(m_notes->toPlainText())));
    });
    m_contact = smallNote(QString());
    notes->addContent(m_contact);
    notes->addContent(smallNote(tr("노트를 고치면 머리글의 「적용할 변경」에 함께 모입니다.")));
    layout->addWidget(notes);
    layout->addStretch(1);
    // At large text sizes the two cards outgrow a short window; the column scrolls then.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(column);
    ShellPage::scrollUnderPageBottomBar(scroll);
    return scroll;
}

QWidget *StoreSubmitSection::buildRight() {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 400 points at the normal text size, growing with the text: a fixed column would cut the
    // checklist's details and the buttons under the rejection note at large sizes.
    VeskStyle::follow(scroll, [scroll] { scroll->setFixedWidth(VeskTextScale::scaledHeight(400)); });
    ShellPage::scrollUnderPageBottomBar(scroll);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    VeskSurface *submit = card(tr("제출"), QStringLiteral("paperplane"));
    m_checkRows = new QVBoxLayout;
    m_checkRows->setSpacing(8);
    submit->contentLayout()->addLayout(m_checkRows);
    m_rejectionNotice = new VeskNotice(
        tr("거부된 제출이 있습니다. 제출하면 그 항목을 「해결됨」으로 표시하고 같은 제출로 다시 냅니다."), VeskTone::warn);
    submit->addContent(m_rejectionNotice);
    m_submit = new VeskFilledButton(tr("심사에 제출"), 40);
    m_submit->setSymbol(QStringLiteral("paperplane.fill"));
    m_submit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_submit, &QAbstractButton::clicked, this, [this] { emit actionRequested(StoreReleaseAction::submit); });
    submit->addContent(m_submit);
    m_blocker = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkSecondary);
    m_blocker->setWrap(true);
    submit->addContent(m_blocker);
    m_release = new VeskFilledButton(tr("지금 출시"), 40);
    m_release->setSymbol(QStringLiteral("checkmark.seal"));
    m_release->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_release, &QAbstractButton::clicked, this, [this] { emit actionRequested(StoreReleaseAction::release); });
    submit->addContent(m_release);
    layout->addWidget(submit);

    VeskSurface *rejection = card(tr("거부 메시지 기록"), QStringLiteral("exclamationmark.bubble"));
    rejection->addContent(smallNote(tr("거부 사유는 API 로 받을 수 없습니다. App Store Connect 에서 복사해 붙여 넣으면 활동에 남깁니다.")));
    m_rejection = plainEditor(12, 90, FieldLength::page);
    m_rejection->setAccessibleName(tr("거부 메시지 기록"));
    rejection->addContent(new VeskFieldChrome(m_rejection));
    // The two buttons side by side where they fit, else one under the other.
    auto *actions = new FlowLayout(8, std::nullopt, FlowLayout::WidthReport::used);
    m_record = new VeskOutlineButton(tr("활동에 남기기"), false, 30);
    connect(m_record, &QAbstractButton::clicked, this, [this] {
        m_publishing.recordRejectionNote(m_rejection->toPlainText());
        m_rejection->clear();
    });
    connect(m_rejection, &QPlainTextEdit::textChanged, this,
            [this] { m_record->setEnabled(!m_rejection->toPlainText().trimmed().isEmpty()); });
    m_record->setEnabled(false);
    actions->addWidget(m_record);
    m_console = new VeskOutlineButton(tr("App Store Connect 열기"), false, 30);
    m_console->setSymbol(QStringLiteral("arrow.up.right.square"));
    connect(m_console, &QAbstractButton::clicked, this, [this] {
        if (const std::optional<StoreSnapshot> &snapshot = m_listing.snapshot())
            if (const std::optional<QUrl> url = consoleURL(snapshot->app.id)) QDesktopServices::openUrl(*url);
    });
    actions->addWidget(m_console);
    rejection->contentLayout()->addLayout(actions);
    layout->addWidget(rejection);
    layout->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

void StoreSubmitSection::refresh() {
    if (!m_listing.snapshot()) return;
    refreshBuilds();
    refreshNotes();
    refreshSubmit();
}

void StoreSubmitSection::refreshBuilds() {
    const StoreSnapshot &snapshot = *m_listing.snapshot();
    StoreEditorParts::clear(m_buildRows);
    m_attachButtons.clear();
    if (snapshot.builds.isEmpty()) {
        m_buildRows->addWidget(new VeskLabel(tr("이 플랫폼에 올린 빌드가 없습니다."), 12.5, QFont::Normal, VeskColor::inkTertiary));
        return;
    }
    const bool busy = !m_status.busyAction().isEmpty();
    StoreReleasePublishing *publishing = &m_publishing;
    for (const StoreBuild &build : snapshot.builds.mid(0, 6)) {
        auto *line = new QWidget;
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *number = new VeskLabel(build.buildVersion, 14, QFont::Bold, VeskColor::ink);
        number->setMinimumWidth(36);
        row->addWidget(number);
        row->addWidget(new VeskLabel(build.marketingVersion, 12, QFont::Normal, VeskColor::inkSecondary));
        row->addWidget(new VeskLabel(build.uploadedDate ? DateText::shortDateTime(*build.uploadedDate)
                                                        : QString(),
                                     11.5, QFont::Normal, VeskColor::inkTertiary));
        if (build.isUsable())
            row->addWidget(new VeskTag(tr("처리 완료"), VeskColor::ok));
        else if (build.expired)
            row->addWidget(new VeskTag(tr("만료됨"), VeskColor::inkSecondary));
        else
            row->addWidget(new VeskTag(build.processingState, VeskColor::inkSecondary));
        row->addStretch(1);
        if (snapshot.build && snapshot.build->id == build.id) {
            row->addWidget(new VeskTag(tr("연결됨"), VeskColor::ok));
        } else if (const std::optional<QString> blocker = StoreRules::attachBlocker(build, snapshot)) {
            auto *reason = new VeskLabel(*blocker, 11, QFont::Normal, VeskColor::inkTertiary);
            reason->setElide(Qt::ElideRight);
            reason->setMinimumWidth(60);
            row->addWidget(reason);
        } else {
            auto *attach = new VeskOutlineButton(tr("연결"), false, 26);
            attach->setEnabled(!busy);
            connect(attach, &QAbstractButton::clicked, this, [publishing, build] { publishing->attachBuild(build); });
            m_attachButtons << attach;
            row->addWidget(attach);
        }
        m_buildRows->addWidget(line);
    }
}

void StoreSubmitSection::refreshNotes() {
    const StoreSnapshot &snapshot = *m_listing.snapshot();
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    const QString text = notesText(m_drafts);
    const bool editable = isEditable(snapshot.version.state);
    m_notesPages->setCurrentIndex(editable ? 0 : 1);
    // Without a draft there is nowhere to keep the notes, so the editor takes no typing.
    m_notes->setEnabled(draft.has_value());
    if (m_notes->toPlainText() != text) m_notes->setPlainText(text);
    if (m_notesLocked->toPlainText() != text) m_notesLocked->setPlainText(text);
    //: %1 is the version's state: "심사 대기".
    m_notesLocked->setToolTip(
        tr("%1 상태에서는 App Store Connect 가 이 필드를 잠급니다. 프로모션 텍스트만 언제든 바꿀 수 있습니다.")
            .arg(snapshot.version.state.title())
            .toHtmlEscaped());
    m_notesChrome->setEmphasized(draft && draft->editedNotes.has_value());
    m_counter->setText(tr("%1 / 4000").arg(TextRules::graphemeCount(text)));
    const std::optional<StoreReviewDetail> &detail = snapshot.reviewDetail;
    const bool hasContact = detail && !detail->contactEmail.isEmpty();
    m_contact->setVisible(hasContact);
    if (hasContact)
        m_contact->setText(tr("연락처: ") + detail->contactFirstName + QLatin1Char(' ') + detail->contactLastName
                           + QStringLiteral(" · ") + detail->contactEmail);
}

void StoreSubmitSection::refreshSubmit() {
    const StoreSnapshot &snapshot = *m_listing.snapshot();
    const std::optional<StoreDraft> draft = m_drafts.currentDraft();
    StoreEditorParts::clear(m_checkRows);
    for (const StoreSync::Check &check : StoreRules::checklist(snapshot, draft ? &*draft : nullptr))
        m_checkRows->addWidget(StoreEditorParts::checkRow(check, 14, 12, 11, 8));
    bool openRejection = false;
    for (const StoreSubmission &submission : snapshot.submissions)
        openRejection = openRejection || snapshot.isOpenRejection(submission);
    m_rejectionNotice->setVisible(openRejection);
    m_submit->setText(openRejection ? tr("해결됨으로 표시하고 재제출") : tr("심사에 제출"));
    m_submit->updateGeometry();
    const std::optional<StoreSync::Plan> plan = m_drafts.plan();
    const std::optional<QString> blocker = StoreRules::submitBlocker(snapshot, plan ? &*plan : nullptr);
    m_submit->setEnabled(!blocker && m_status.busyAction().isEmpty());
    m_blocker->setText(blocker.value_or(QString()));
    m_blocker->setVisible(blocker.has_value());
    m_release->setVisible(snapshot.version.state.kind() == StoreVersionState::Kind::pendingDeveloperRelease);
    m_console->setVisible(consoleURL(snapshot.app.id).has_value());
}
