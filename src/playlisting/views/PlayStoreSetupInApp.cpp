#include "playlisting/views/PlayStoreSetupInApp.h"

#include "base/TextRules.h"
#include "credentials/views/PlayServiceAccountKeyGuide.h"
#include "kit/VeskTextScale.h"
#include "platform/OffThreadTask.h"
#include "platform/OutsideFile.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseSetup.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "playlisting/views/ServiceAccountPicker.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/ReviewCards.h"
#include "ui/VeskDialog.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidthCap.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace {
using Step = PlayStoreSetup::Step;
using Section = PlayStoreReleaseNavigation::Section;

VeskLabel *inAppLabel(const QString &text) { return new VeskLabel(text, 11.5, QFont::DemiBold, VeskColor::inkTertiary); }

// The block's box: the accent tint at half strength with a hairline around it.
class InAppBox : public QWidget {
public:
    InAppBox() { VeskStyle::follow(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10),
                                 VeskPalette::resolve(VeskColor::accentSoft, 0.5), VeskPalette::hairline(), 1);
    }
};

bool allEmpty(const PlayStoreAppDetails &details) {
    return details.contactEmail.isEmpty() && details.contactPhone.isEmpty() && details.contactWebsite.isEmpty() &&
           details.defaultLanguage.isEmpty();
}

// The fields of the contact form, top to bottom.
const QList<QString PlayStoreAppDetails::*> contactMembers{
    &PlayStoreAppDetails::contactEmail, &PlayStoreAppDetails::contactPhone, &PlayStoreAppDetails::contactWebsite};

bool sameContact(const PlayStoreAppDetails &a, const PlayStoreAppDetails &b) {
    return a.contactEmail == b.contactEmail && a.contactPhone == b.contactPhone && a.contactWebsite == b.contactWebsite &&
           a.defaultLanguage == b.defaultLanguage;
}
} // namespace

bool PlayStoreSetupInApp::has(PlayStoreSetup::Step step) { return PlayStoreSetup::doableInApp(step); }

PlayStoreSetupInApp::PlayStoreSetupInApp(PlayStoreSetup::Step step, const PlayStoreReleaseParts &parts,
                                         std::function<void(const QString &)> commitPackageName, bool *keyGuideExpanded,
                                         QWidget *parent)
    : QWidget(parent), m_step(step), m_parts(parts), m_commitPackageName(std::move(commitPackageName)),
      m_keyGuideExpanded(keyGuideExpanded) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VeskSectionTitle(tr("이 앱에서 하기"), QStringLiteral("wand.and.stars")));
    auto *box = new InAppBox;
    m_box = new QVBoxLayout(box);
    m_box->setContentsMargins(12, 12, 12, 12);
    m_box->setSpacing(10);
    column->addWidget(box);
    // Details read earlier fill the form at once.
    if (const std::optional<PlayStoreAppDetails> &details = parts.setup.contactDetails();
        details && allEmpty(m_contactForm))
        m_contactForm = *details;
    m_seenDetails = parts.setup.contactDetails();
    redrawOnSetupParts(parts, this, [this] { refresh(); });
    refresh();
}

void redrawOnSetupParts(const PlayStoreReleaseParts &parts, QObject *page, const std::function<void()> &refresh) {
    QObject::connect(&parts.status, &PlayStoreReleaseStatus::statusChanged, page, refresh);
    QObject::connect(&parts.listing, &PlayStoreReleaseListing::appChanged, page, refresh);
    QObject::connect(&parts.listing, &PlayStoreReleaseListing::snapshotChanged, page, refresh);
    QObject::connect(&parts.setup, &PlayStoreReleaseSetup::setupChanged, page, refresh);
}

bool PlayStoreSetupInApp::connected() const {
    return m_parts.listing.hasServiceAccount() && !m_parts.listing.trimmedPackageName().isEmpty();
}

bool PlayStoreSetupInApp::busy() const {
    return !m_parts.status.busyAction().isEmpty();
}

void PlayStoreSetupInApp::refresh() {
    // Details read or saved anew take the place of what the form shows, field by field, where the
    // user has not changed it since the details before: keys typed while a save ran stay.
    if (const std::optional<PlayStoreAppDetails> &details = m_parts.setup.contactDetails(); details != m_seenDetails) {
        const std::optional<PlayStoreAppDetails> before = std::exchange(m_seenDetails, details);
        if (details) {
            for (QString PlayStoreAppDetails::*member : contactMembers)
                if (!before || m_contactForm.*member == (*before).*member) m_contactForm.*member = (*details).*member;
            m_contactForm.defaultLanguage = details->defaultLanguage;
            showContactForm();
        }
    }
    // Only what the step's block is made of builds it again, so a read or write landing leaves
    // its fields, their cursor and the keyboard focus where they were.
    QStringList parts{QString::number(connected())};
    switch (m_step) {
    case Step::connectThisApp:
        parts << m_parts.listing.packageName();
        break;
    case Step::categoryContact:
        parts << QString::number(m_parts.setup.contactDetails().has_value());
        break;
    case Step::dataSafety: parts << QString::number(m_dataSafetyRevision); break;
    default:
        parts << QString::number(m_parts.listing.hasSnapshot());
        break;
    }
    const QString key = parts.join(QChar(0));
    if (key != m_builtFor) {
        m_builtFor = key;
        rebuildBody();
    }
    refreshNotice();
    // The package waits while a write runs: the write's outcome belongs to the app it began for.
    if (m_packageField) m_packageField->setEnabled(!busy());
    if (m_read) m_read->setEnabled(!m_parts.listing.isLoading() && !busy());
    if (m_loadContact)
        m_loadContact->setEnabled(!busy());
    if (m_saveContact) {
        const std::optional<QString> problem = m_contactForm.problem();
        const std::optional<PlayStoreAppDetails> &details = m_parts.setup.contactDetails();
        m_saveContact->setEnabled(!problem && !(details && sameContact(m_contactForm, *details)) && !busy());
        if (m_contactProblem)
            delete m_contactProblem;
        if (problem) {
            auto *notice = new VeskNotice(*problem, VeskTone::warn);
            m_contactProblem = notice;
            const int at = m_box->indexOf(m_saveContact);
            m_box->insertWidget(at, notice);
            notice->show();
        }
    }
    if (m_upload) {
        const bool usable = m_dataSafetyFile && !m_dataSafetyFile->problem;
        m_upload->setEnabled(usable && connected() && !busy());
    }
    for (VeskButtonBase *shortcut : std::as_const(m_shortcuts))
        shortcut->setEnabled(m_parts.listing.hasSnapshot());
}

void PlayStoreSetupInApp::rebuildBody() {
    LayoutEmptying::empty(m_box, LayoutEmptying::Disposal::later);
    m_shortcuts.clear();
    m_contactFields.clear();
    // The old widgets go at the next turn; nothing may reach them through these meanwhile.
    m_packageField = nullptr;
    m_read = nullptr;
    m_loadContact = nullptr;
    m_saveContact = nullptr;
    m_upload = nullptr;
    m_hint = nullptr;
    m_contactProblem = nullptr;
    m_notice = nullptr;
    switch (m_step) {
    case Step::connectThisApp: buildConnection(m_box); break;
    case Step::categoryContact: buildContact(m_box); break;
    case Step::dataSafety: buildDataSafety(m_box); break;
    case Step::storeListing:
    case Step::internalTesting:
    case Step::closedTesting:
    case Step::production: buildShortcuts(m_box); break;
    default: break;
    }
    m_shownNotice.clear();
}

void PlayStoreSetupInApp::refreshNotice() {
    const QString text =
        m_step == Step::categoryContact || m_step == Step::dataSafety ? m_parts.setup.setupNotice() : QString();
    if (text == m_shownNotice && bool(m_notice) == !text.isEmpty()) return;
    m_shownNotice = text;
    // A notice takes its text once: a new text is a new notice, under the block's fields.
    delete m_notice;
    if (text.isEmpty()) return;
    auto *notice = new VeskNotice(text, VeskTone::neutral);
    m_notice = notice;
    m_box->addWidget(notice);
    notice->show();
}

void PlayStoreSetupInApp::showContactForm() {
    for (int i = 0; i < m_contactFields.size() && i < contactMembers.size(); ++i) {
        const QString &value = m_contactForm.*contactMembers[i];
        if (m_contactFields[i]->text() != value) m_contactFields[i]->setText(value);
    }
}

void PlayStoreSetupInApp::buildConnection(QVBoxLayout *box) {
    box->addWidget(inAppLabel(tr("패키지 이름")));
    m_packageField = new PlayPackageNameField;
    // The fields grow with the text size, so the words they show at 150 % are not cut.
    const auto widest = [](QWidget *field) {
        VeskStyle::follow(field, [field] { field->setMaximumWidth(VeskTextScale::scaledHeight(440)); });
    };
    widest(m_packageField);
    m_packageField->setCommittedText(m_parts.listing.packageName());
    connect(m_packageField, &PlayPackageNameField::committed, this, [this](const QString &text) {
        const auto commit = m_commitPackageName;
        // Applying rebuilds this block: not while the field's own signal runs.
        QMetaObject::invokeMethod(this, [commit, text] { commit(text); }, Qt::QueuedConnection);
    });
    box->addWidget(m_packageField);
    // The key this window reads and writes with; the contact step sends the user here for it.
    box->addWidget(inAppLabel(tr("서비스 계정 키")));
    auto *picker = new ServiceAccountPicker(m_parts);
    widest(picker);
    m_keyPicker = picker;
    box->addWidget(picker);
    if (connected()) {
        auto *read = VeskOutlineButton::make(tr("Google Play 에서 읽기"), QStringLiteral("arrow.clockwise"), false, 30,
                                             !m_parts.listing.isLoading() && !busy(), QString(),
                                             [this] { m_parts.listing.load(false); });
        m_read = read;
        box->addWidget(read, 0, Qt::AlignLeft);
    }
    // The guide to making a key; nothing is checked from here.
    auto *guide = new PlayServiceAccountKeyGuide(m_keyGuideExpanded && *m_keyGuideExpanded, std::nullopt, KeySetupCheck::Probes{});
    if (bool *expanded = m_keyGuideExpanded)
        connect(guide, &PlayServiceAccountKeyGuide::expandedChanged, this, [expanded](bool open) { *expanded = open; });
    // Capped through a holder that asks the guide's height at its capped width: its title wraps.
    box->addWidget(new WidthCap(guide, 560, nullptr));
}

void PlayStoreSetupInApp::buildContact(QVBoxLayout *box) {
    if (!connected()) {
        auto *text = new VeskLabel(tr("「이 앱과 Play 연결」 단계에서 패키지 이름과 키를 먼저 넣으세요."), 12, QFont::Normal,
                                   VeskColor::inkSecondary);
        text->setWrap(true);
        m_hint = text;
        box->addWidget(text);
        return;
    }
    if (!m_parts.setup.contactDetails()) {
        auto *load = VeskOutlineButton::make(tr("지금 연락처 읽기"), QStringLiteral("arrow.down.circle"), false, 30,
                                             true, QString(), [this] { m_parts.setup.loadContactDetails(); });
        m_loadContact = load;
        box->addWidget(load, 0, Qt::AlignLeft);
        return;
    }
    struct FieldSpec {
        QString label;
        QString placeholder;
        QString PlayStoreAppDetails::*member;
    };
    // In the order of contactMembers.
    const FieldSpec specs[] = {
        {tr("이메일 (꼭)"), QStringLiteral("support@example.com"), &PlayStoreAppDetails::contactEmail},
        {tr("전화번호 (선택)"), QStringLiteral("+82 10-0000-0000"), &PlayStoreAppDetails::contactPhone},
        {tr("웹사이트 (선택)"), QStringLiteral("https://example.com"), &PlayStoreAppDetails::contactWebsite},
    };
    for (const FieldSpec &spec : specs) {
        auto *field = new QWidget;
        auto *column = new QVBoxLayout(field);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(4);
        column->addWidget(inAppLabel(spec.label));
        auto *edit = new QLineEdit(m_contactForm.*spec.member);
        FieldLength::hold(edit, FieldLength::line);
        edit->setPlaceholderText(spec.placeholder);
        edit->setAccessibleName(spec.label);
        edit->setMaximumWidth(440);
        VeskStyle::follow(edit, [edit] { edit->setFont(VeskFont::scaled(12.5)); });
        const auto member = spec.member;
        connect(edit, &QLineEdit::textEdited, this, [this, member](const QString &text) {
            m_contactForm.*member = text;
            refresh();
        });
        column->addWidget(edit);
        m_contactFields << edit;
        box->addWidget(field);
    }
    auto *save = new VeskFilledButton(tr("저장 및 검토"), 30);
    connect(save, &QAbstractButton::clicked, this, &PlayStoreSetupInApp::askContactSave);
    m_saveContact = save;
    box->addWidget(save, 0, Qt::AlignLeft);
}

void PlayStoreSetupInApp::buildDataSafety(QVBoxLayout *box) {
    auto *about = new VeskLabel(tr("Play Console 「데이터 보안」 에서 내보낸 CSV(또는 그 형식으로 고친 파일)를 올리면 양식 전체가 그 "
                                   "내용으로 바뀝니다."),
                                12, QFont::Normal, VeskColor::inkSecondary);
    about->setWrap(true);
    box->addWidget(about);
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(VeskOutlineButton::make(tr("CSV 파일 고르기…"), QStringLiteral("doc.badge.plus"), false, 30, true, QString(),
                                           [this] {
                                               const QString path = QFileDialog::getOpenFileName(
                                                   this, tr("CSV 파일 고르기…"), QString(),
                                                   tr("CSV 또는 텍스트 (*.csv *.txt)"));
                                               if (!path.isEmpty())
                                                   chooseDataSafetyFile(path);
                                           }));
    if (m_dataSafetyFile) {
        auto *name = new VeskLabel(m_dataSafetyFile->name, 12, QFont::Normal, VeskColor::ink);
        name->setFontSpec(12, QFont::Normal, true);
        name->setElide(Qt::ElideMiddle);
        row->addWidget(name, 1);
        row->addWidget(new VeskLabel(tr("%n줄", nullptr, int(m_dataSafetyFile->lineCount)), 11.5, QFont::Normal,
                                     VeskColor::inkTertiary));
    }
    row->addStretch();
    box->addWidget(line);
    if (!m_dataSafetyRefusal.isEmpty())
        box->addWidget(new VeskNotice(m_dataSafetyRefusal, VeskTone::warn));
    else if (m_dataSafetyFile && m_dataSafetyFile->problem)
        box->addWidget(new VeskNotice(*m_dataSafetyFile->problem, VeskTone::warn));
    auto *upload = new VeskFilledButton(tr("Google Play 에 올리기"), 30);
    connect(upload, &QAbstractButton::clicked, this, &PlayStoreSetupInApp::askDataSafetyUpload);
    m_upload = upload;
    box->addWidget(upload, 0, Qt::AlignLeft);
}

void PlayStoreSetupInApp::buildShortcuts(QVBoxLayout *box) {
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QList<std::pair<QString, Section>> targets;
    if (m_step == Step::storeListing)
        targets = {{tr("문구 고치기"), Section::text}, {tr("이미지 담기"), Section::images}};
    else
        targets = {{tr("트랙 열기"), Section::tracks}};
    for (const auto &[title, section] : targets) {
        const Section target = section;
        VeskOutlineButton *button =
            VeskOutlineButton::make(title, QStringLiteral("arrow.right.circle"), false, 30, true, QString(),
                                    [this, target] { m_parts.navigation.setSection(target); });
        m_shortcuts << button;
        row->addWidget(button);
    }
    if (!m_parts.listing.hasSnapshot()) {
        auto *later = new VeskLabel(tr("Google Play 에서 앱을 읽은 뒤에 열 수 있습니다."), 11.5, QFont::Normal, VeskColor::inkTertiary);
        later->setWrap(true);
        m_hint = later;
        row->addWidget(later, 1);
    } else {
        row->addStretch();
    }
    box->addWidget(line);
}

void PlayStoreSetupInApp::chooseDataSafetyFile(const QString &path) {
    // Off the GUI thread and within a cap: the file is anyone's, and may be huge, a FIFO or a
    // device. Its line count and problem are worked out once here, not on every redraw.
    const ResultGuard guard(this, m_dataSafetyGeneration);
    runOffThread([path] {
        OutsideFile::TextResult file = OutsideFile::readUtf8(path, OutsideFile::maxImportedListBytes);
        std::optional<DataSafetyFile> chosen;
        if (file.status == OutsideFile::Status::ok)
            chosen = DataSafetyFile{QFileInfo(path).fileName(), file.text, PlayStoreSetup::dataSafetyLineCount(file.text),
                                    PlayStoreSetup::dataSafetyCSVProblem(file.text)};
        return std::pair{file.status, std::move(chosen)};
    }).then(this, [this, guard, path](const Outcome<std::pair<OutsideFile::Status, std::optional<DataSafetyFile>>> &read) {
        if (!guard.stillCurrent())
            return;
        if (read && read->second) {
            m_dataSafetyFile = read->second;
            m_dataSafetyRefusal.clear();
        } else if (read && read->first != OutsideFile::Status::notText) {
            // The earlier choice stays; a file that is simply not UTF-8 text is passed over silently.
            m_dataSafetyRefusal =
                OutsideFile::refusal(QFileInfo(path).fileName(), read->first, OutsideFile::maxImportedListBytes);
        }
        ++m_dataSafetyRevision;
        refresh();
        Q_EMIT dataSafetyFileRead(read && read->second.has_value());
    });
}

void PlayStoreSetupInApp::editContact(const PlayStoreAppDetails &form) {
    m_contactForm = form;
    showContactForm();
    refresh();
}

// Both writes replace what Google Play shows and cannot be undone: the button that runs them is
// never the Return default.
void PlayStoreSetupInApp::askContactSave() {
    if (m_confirm)
        return;
    PlayStoreReleaseSetup *setup = &m_parts.setup;
    const PlayStoreAppDetails form = m_contactForm;
    m_confirm =
        VeskDialog::present(this, tr("연락처를 저장하고 검토에 보낼까요?"),
                            tr("Google Play 스토어에 보이는 개발자 연락처가 바뀝니다. Play Console 에 쌓여 있던 "
                               "변경이 함께 검토로 나갈 수 있으니 먼저 「게시 개요」 를 확인하세요. 되돌릴 수 "
                               "없습니다."),
                            std::nullopt,
                            {{tr("취소"), VeskDialogAction::Role::cancel, {}},
                             {tr("저장 및 검토"), VeskDialogAction::Role::destructive,
                              [setup, form] { setup->saveContactDetails(form); }}});
}

void PlayStoreSetupInApp::askDataSafetyUpload() {
    if (m_confirm || !m_dataSafetyFile)
        return;
    PlayStoreReleaseSetup *setup = &m_parts.setup;
    const DataSafetyFile chosen = *m_dataSafetyFile;
    m_confirm = VeskDialog::present(
        this, tr("데이터 보안을 이 CSV 로 바꿀까요?"),
        tr("Play Console 의 데이터 보안 답변 전체가 이 파일 내용으로 바뀝니다. 되돌릴 수 없습니다."), std::nullopt,
        {{tr("취소"), VeskDialogAction::Role::cancel, {}},
         {tr("올리기"), VeskDialogAction::Role::destructive,
          [setup, chosen] { setup->uploadDataSafetyCSV(chosen.text, chosen.name); }}});
}
