#include "dependencies/views/ReadmeEditorSheet.h"

#include "base/TextRules.h"
#include "dependencies/views/VendorNotePane.h"
#include "dependencymodel/VendorNote.h"
#include "kit/VeskPalette.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/FieldLength.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextBox.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

ReadmeEditorSheet::ReadmeEditorSheet(const DependencyReadme::ReadmeEditor &editor, const QString &folderDisplayName,
                                     std::function<void(const QString &)> save, std::function<void()> cancel,
                                     QWidget *parent)
    : QDialog(parent), m_editor(editor), m_onSave(std::move(save)), m_onCancel(std::move(cancel)) {
    setObjectName(QStringLiteral("readmeSheet"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(680, 520);
    resize(760, 600);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    m_title = new VeskLabel(editor.isNew ? tr("README.md 만들기") : tr("README.md 편집"), 15, QFont::DemiBold,
                            VeskColor::ink, this);
    setWindowTitle(m_title->text());
    names->addWidget(m_title);
    auto *place = new VeskLabel(folderDisplayName + QStringLiteral("/README.md"), 11, QFont::Normal,
                                VeskColor::inkTertiary, this);
    place->setFontSpec(11, QFont::Normal, true);
    place->setElide(Qt::ElideMiddle);
    names->addWidget(place);
    header->addLayout(names, 1);
    m_mode = new VeskCapsuleTabs({tr("편집"), tr("미리보기")}, 0, this);
    m_mode->setAccessibleName(tr("보기 방식"));
    m_mode->setObjectName(QStringLiteral("readmeMode"));
    header->addWidget(m_mode);
    column->addLayout(header);

    m_body = new QStackedWidget(this);
    // The README as it was read, however long, with room for a paste.
    m_text = new VeskTextBox(int(editor.text.size()) + FieldLength::page, editor.text);
    m_text->setObjectName(QStringLiteral("readmeText"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->viewport()->setAutoFillBackground(false);
    m_text->setAccessibleName(m_title->text());
    VeskStyle::follow(m_text, [text = m_text] { text->setFont(VeskFont::scaled(12.5, QFont::Normal, true)); });
    m_body->addWidget(new VeskFieldChrome(m_text, false, m_body));
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    m_body->addWidget(new VeskFieldChrome(scroll, false, m_body));
    m_preview = new QWidget(scroll);
    m_preview->setAutoFillBackground(false);
    m_preview->setObjectName(QStringLiteral("readmePreview"));
    m_previewRows = new QVBoxLayout(m_preview);
    m_previewRows->setContentsMargins(14, 14, 14, 14);
    m_previewRows->setSpacing(12);
    scroll->setWidget(m_preview);
    column->addWidget(m_body, 1);

    auto *help = new VeskLabel(
        tr("형식: `# 제목` · `## 업체` · `## Framework 정보` · `## 변경 내역` (한 줄에 `- 날짜 : 버전/내용`). "
           "변경 내역은 날짜 기준 최신순으로 표시됩니다."),
        11, QFont::Normal, VeskColor::inkTertiary, this);
    help->setWrap(true);
    column->addWidget(help);

    auto *buttons = new QHBoxLayout;
    if (!editor.isNew) {
        m_reveal = new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 30, this);
        m_reveal->setObjectName(QStringLiteral("readmeReveal"));
        m_reveal->setSymbol(QStringLiteral("folder"));
        connect(m_reveal, &QAbstractButton::clicked, this,
                [path = editor.path] { FileReveal::instance().reveal({path}); });
        buttons->addWidget(m_reveal);
    }
    buttons->addStretch(1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 30, this);
    m_cancel->setObjectName(QStringLiteral("readmeCancel"));
    connect(m_cancel, &QAbstractButton::clicked, this, &ReadmeEditorSheet::reject);
    buttons->addWidget(m_cancel);
    m_save = new VeskFilledButton(editor.isNew ? tr("만들기") : tr("저장"), 30, this);
    m_save->setObjectName(QStringLiteral("readmeSave"));
    m_save->setSymbol(QStringLiteral("checkmark"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_save->setToolTip(PlatformWords::shortcut(QKeySequence(Qt::CTRL | Qt::Key_S)));
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        // A note of blanks alone is never written, however the save is asked for.
        if (!TextRules::trimmed(m_text->toPlainText()).isEmpty()) m_onSave(m_text->toPlainText());
    });
    buttons->addWidget(m_save);
    column->addLayout(buttons);

    const auto followText = [this] { m_save->setEnabled(!TextRules::trimmed(m_text->toPlainText()).isEmpty()); };
    connect(m_text, &QPlainTextEdit::textChanged, this, followText);
    followText();
    connect(m_mode, &VeskCapsuleTabs::selectionChanged, this, [this](int index) { showPreview(index == 1); });
}

void ReadmeEditorSheet::showPreview(bool shown) {
    m_mode->setSelection(shown ? 1 : 0);
    if (shown) rebuildPreview();
    m_body->setCurrentIndex(shown ? 1 : 0);
}

void ReadmeEditorSheet::rebuildPreview() {
    LayoutEmptying::empty(m_previewRows, LayoutEmptying::Disposal::now);
    const std::optional<VendorNote> note = VendorNote::parseMarkdown(m_text->toPlainText(), m_editor.path);
    if (!note) {
        auto *warning = new VeskLabel(
            tr("인식할 수 있는 섹션이 없습니다. `## 업체`, `## Framework 정보`, `## 변경 내역` 중 하나 이상이 "
               "필요합니다."),
            12.5, QFont::Normal, VeskColor::warn, m_preview);
        warning->setObjectName(QStringLiteral("readmePreviewWarning"));
        warning->setWrap(true);
        m_previewRows->addWidget(warning);
        m_previewRows->addStretch(1);
        return;
    }
    auto *title = new VeskLabel(note->title.isEmpty() ? tr("(제목 없음)") : note->title, 16, QFont::DemiBold,
                                VeskColor::ink, m_preview);
    title->setObjectName(QStringLiteral("readmePreviewTitle"));
    title->setWrap(true);
    m_previewRows->addWidget(title);
    const auto row = [this](const QString &label, const QString &value) {
        m_previewRows->addWidget(
            VendorNotePane::detailRow(label, value.isEmpty() ? QStringLiteral("—") : value, false, m_preview));
    };
    row(tr("업체"), note->vendor);
    row(tr("Framework 정보"), note->summary);
    for (const VendorNote::Section &section : note->sections)
        row(section.title, section.lines.join(QLatin1Char('\n')));
    row(tr("변경 내역 (최신순)"), note->changelog.join(QLatin1Char('\n')));
    m_previewRows->addStretch(1);
}

void ReadmeEditorSheet::dismiss() {
    m_cancelled = true;
    QDialog::reject();
}

void ReadmeEditorSheet::reject() {
    if (!m_cancelled) {
        m_cancelled = true;
        if (m_onCancel) m_onCancel();
    }
    QDialog::reject();
}

void ReadmeEditorSheet::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::resolve(VeskColor::surface));
}
