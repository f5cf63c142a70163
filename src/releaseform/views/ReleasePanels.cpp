#include "releaseform/views/ReleasePanels.h"

#include "base/TextRules.h"
#include "releaseform/ReleaseFormModel.h"
#include "ui/DeskPanel.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskTextSelection.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

QString shown(const QString &value) {
    const QString trimmed = TextRules::trimmed(value);
    return trimmed.isEmpty() ? QStringLiteral("—") : trimmed;
}

// The tree box: its lines on a subtle rounded fill.
class TreeBox : public QWidget {
public:
    explicit TreeBox(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(shape, VeskPalette::resolve(VeskColor::sunken));
    }
};

QWidget *highlighted(QWidget *field, bool on) {
    auto *highlight = new FocusHighlight(field);
    highlight->setActive(on);
    return field;
}

} // namespace

ReleaseMetaPanel::ReleaseMetaPanel(const ReleaseFormModel &model, std::optional<FormFocusTarget> focus, QWidget *parent)
    : QWidget(parent) {
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);
    const QString caption = model.platform() == AppPlatform::android ? tr("프로젝트(Gradle)에서 자동으로 채운 값입니다.")
                                                                      : tr("프로젝트에서 자동으로 채운 값입니다.");
    stack->addWidget(new VeskLabel(caption, 12, QFont::Normal, VeskColor::inkTertiary, content));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);
    const IPAReleaseMetadata metadata = model.resolvedMetadata();
    struct Cell {
        QString label;
        QString value;
        bool monospaced;
        std::optional<FormFocusTarget> target;
    };
    const QList<Cell> cells{
        {tr("앱 이름 · appName"), metadata.appName, false, FormFocusTarget::appName},
        {tr("앱 버전 · version"), metadata.version, false, FormFocusTarget::version},
        {tr("패키지 ID · packageId"), metadata.packageId, true, FormFocusTarget::packageId},
        {tr("빌드 번호 · buildNumber"), metadata.buildNumber, false, std::nullopt},
    };
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell &cell = cells[i];
        auto *meta = new MetaCell(cell.label, shown(cell.value), cell.monospaced, false, std::nullopt, 2, content);
        if (cell.target)
            highlighted(meta, focus == cell.target);
        m_cells << meta;
        grid->addWidget(meta, static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
    stack->addLayout(grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DeskPanel::wrapping(tr("배포 정보"), nullptr, content, this));
}

QWidget *ReleaseMetaPanel::anchor(FormFocusTarget target) const {
    switch (target) {
    case FormFocusTarget::appName: return m_cells.value(0);
    case FormFocusTarget::version: return m_cells.value(1);
    case FormFocusTarget::packageId: return m_cells.value(2);
    default: return nullptr;
    }
}

QStringList ReleaseMetaPanel::shownValues() const {
    QStringList values;
    for (const MetaCell *cell : m_cells)
        values << cell->shownValue();
    return values;
}

OutputPanel::OutputPanel(const ReleaseFormModel &model, const QString &folderPath, std::function<void()> chooseFolder,
                         std::optional<FormFocusTarget> focus, QWidget *parent)
    : QWidget(parent) {
    auto *content = new QWidget;
    auto *stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(14);

    auto *folder = new QVBoxLayout;
    folder->setSpacing(4);
    folder->addWidget(new VeskLabel(tr("저장 폴더"), 11, QFont::Medium, VeskColor::inkSecondary, content));
    const bool empty = folderPath.isEmpty();
    //: %1 is the kind of file with its particle: "APK 를".
    m_field = new FileInputField(
        empty ? tr("%1 둘 폴더…").arg(TextRules::withParticle(model.artifactLabel(), TextRules::Particle::object))
              : folderPath,
        empty, content);
    // Found again by name in the panel made anew once the chosen folder is in.
    m_field->browseButton()->setObjectName(QStringLiteral("outputFolderBrowse"));
    connect(m_field, &FileInputField::activated, this, [chooseFolder] {
        if (chooseFolder)
            chooseFolder();
    });
    highlighted(m_field, focus == FormFocusTarget::outputFolder);
    folder->addWidget(m_field);
    stack->addLayout(folder);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(20);
    auto *rule = new QVBoxLayout;
    rule->setSpacing(4);
    rule->addWidget(new VeskLabel(tr("파일명 규칙"), 11, QFont::Medium, VeskColor::inkSecondary, content));
    auto *pattern = new VeskLabel(tr("작업명_버전_versionCode"), 12.5, QFont::Medium, VeskColor::ink, content);
    pattern->setFontSpec(12.5, QFont::Medium, true);
    rule->addWidget(pattern);
    auto *ruleNote = new VeskLabel(tr("iOS · Android 공통 고정 규칙입니다. 작업명은 프로젝트 폴더 이름을 씁니다."), 11,
                                   QFont::Normal, VeskColor::inkTertiary, content);
    ruleNote->setWrap(true);
    rule->addWidget(ruleNote);
    rule->addStretch();
    columns->addLayout(rule, 1);

    auto *tree = new QVBoxLayout;
    tree->setSpacing(4);
    tree->addWidget(new VeskLabel(tr("생성 구조"), 11, QFont::Medium, VeskColor::inkSecondary, content));
    auto *box = new TreeBox(content);
    auto *lines = new QVBoxLayout(box);
    lines->setContentsMargins(12, 12, 12, 12);
    lines->setSpacing(2);
    QString root = QFileInfo(folderPath).fileName();
    if (root.isEmpty())
        root = tr("저장 폴더");
    for (const auto &line : OutputStructurePreview::lines(root, model.outputPreviewGroups())) {
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        auto *prefix = new VeskLabel(line.prefix, 12, QFont::Normal, VeskColor::inkTertiary, box);
        prefix->setFontSpec(12, QFont::Normal, true);
        row->addWidget(prefix);
        auto *name = new VeskSelectableText(line.name, line.isEllipsis ? 11.5 : 12, QFont::Normal,
                                            line.isEllipsis ? VeskColor::inkTertiary : VeskColor::ink, box);
        if (!line.isEllipsis)
            name->setFontSpec(12, QFont::Normal, true);
        // A long name gives way in its middle, keeping its end ("….native-debug-symbols.zip"):
        // wrapped and cut to one line, it ended at its first hyphen.
        name->setElide(Qt::ElideMiddle);
        name->setToolTip(line.note.isEmpty() ? line.name : line.name + QLatin1Char(' ') + line.note);
        row->addWidget(name);
        if (!line.note.isEmpty())
            row->addWidget(new VeskLabel(QLatin1Char(' ') + line.note, 11, QFont::Normal, VeskColor::inkTertiary, box));
        row->addStretch();
        lines->addLayout(row);
        m_lines << line.prefix + line.name + (line.note.isEmpty() ? QString() : QLatin1Char(' ') + line.note);
    }
    tree->addWidget(box);
    if (const auto note = model.outputNote(); note && !note->isEmpty()) {
        auto *noteLabel = new VeskLabel(*note, 11, QFont::Normal, VeskColor::inkTertiary, content);
        noteLabel->setWrap(true);
        tree->addWidget(noteLabel);
    }
    tree->addStretch();
    columns->addLayout(tree, 1);
    stack->addLayout(columns);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DeskPanel::wrapping(tr("저장"), nullptr, content, this));
}

QWidget *OutputPanel::anchor(FormFocusTarget target) const {
    return target == FormFocusTarget::outputFolder ? m_field : nullptr;
}
