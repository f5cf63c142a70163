#include "history/views/HistoryDetailPane.h"

#include "history/HistoryTexts.h"
#include "history/views/HistoryStyle.h"
#include "history/views/HistoryWidgets.h"
#include "platform/PlatformWords.h"
#include "platform/ByteCountText.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSet>

#include <cmath>
#include <QVBoxLayout>

namespace {

// The thin bar between the file actions and the delete actions, 2 points clear on each side.
class ActionDivider : public QWidget {
public:
    explicit ActionDivider(QWidget *parent) : QWidget(parent) { setFixedSize(5, 16); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(QRect(2, 0, 1, height()), HistoryStyle::border());
    }
};

QLabel *selectableLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent) {
    auto *label = new QLabel(parent);
    HistoryStyle::setText(label, text, font, color);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

HistoryDetailPane::HistoryDetailPane(QWidget *parent) : QWidget(parent), m_layout(new QHBoxLayout(this)) {
    m_layout->setContentsMargins(28, 14, 28, 14);
    setAutoFillBackground(true);
}

bool HistoryDetailPane::offersResign(const BuildRecord &record, const DetailFileFlags &flags) {
    return flags.archiveExists && record.platform == AppPlatform::ios &&
           record.result != BuildRecord::Result::succeeded && record.spec.has_value();
}

void HistoryDetailPane::setContent(const Content &content) {
    m_content = content;
    rebuild();
}

void HistoryDetailPane::rebuild() {
    QPalette p = palette();
    p.setColor(QPalette::Window, HistoryStyle::surface());
    setPalette(p);
    if (m_body) {
        m_layout->removeWidget(m_body);
        m_body->hide();
        m_body->deleteLater();
        m_body = nullptr;
    }
    m_shrinkingButtons.clear();
    m_actionRow = nullptr;
    if (!m_content)
        return;
    m_detailLabelWidth = labelColumnWidth({tr("산출물"), tr("아카이브"), tr("사이드카"), tr("추가 파일"), tr("로그"), tr("오류"),
                                           tr("업로드 요약"), tr("검사 요약"), tr("설치 링크")},
                                          96);
    m_summaryLabelWidth = labelColumnWidth({tr("결과"), tr("시작"), tr("종료"), tr("소요"), tr("평균 소요"), tr("크기"),
                                            tr("크기 변화"), tr("직전 빌드"), tr("섹션"), tr("프로젝트")},
                                           64);
    m_body = new QWidget(this);
    auto *row = new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    row->addWidget(buildFileColumn(), 1, Qt::AlignTop);
    row->addWidget(buildSummaryColumn(), 0, Qt::AlignTop);
    m_layout->addWidget(m_body);
    // Shown now, not when the event loop next runs, so the pane's height counts it at once.
    m_body->show();
    m_compactKnown = false;
    updateCompact();
}

VeskButtonBase *HistoryDetailPane::actionButton(const QString &title, const QString &symbol, bool destructive,
                                                bool filled) {
    VeskButtonBase *button = filled ? static_cast<VeskButtonBase *>(new VeskFilledButton(title, 26))
                                    : new VeskOutlineButton(title, destructive, 26);
    button->setSymbol(symbol);
    button->setProperty("fullTitle", title);
    return button;
}

QWidget *HistoryDetailPane::buildActionRow() {
    const BuildRecord &r = m_content->record;
    const DetailFileFlags &flags = m_content->flags;
    auto *row = new QWidget;
    // The buttons wrap onto a second line before any of them loses its title.
    auto *layout = new FlowLayout(8, row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString noArtifact = tr("산출물 파일이 없습니다 (삭제되었거나 실패한 빌드)");

    const QString revealTitle = PlatformWords::revealInFileManager();
    VeskButtonBase *reveal = actionButton(revealTitle, QStringLiteral("folder"), false);
    reveal->setEnabled(flags.artifactExists);
    reveal->setToolTip((flags.artifactExists ? revealTitle + QStringLiteral(" · ") + r.artifactPath : noArtifact).toHtmlEscaped());
    connect(reveal, &QAbstractButton::clicked, this, &HistoryDetailPane::revealArtifactRequested);
    layout->addWidget(reveal);
    m_shrinkingButtons << reveal;

    if (r.result == BuildRecord::Result::succeeded) {
        VeskButtonBase *inspect = actionButton(tr("검사 탭에서 열기"), QStringLiteral("checklist"), false);
        inspect->setEnabled(flags.artifactExists);
        inspect->setToolTip(
            (flags.artifactExists ? tr("이 산출물을 「산출물 검사」 탭에서 엽니다 (서명 · 권한 · 설정을 자세히 봅니다)")
                                  : noArtifact)
                .toHtmlEscaped());
        connect(inspect, &QAbstractButton::clicked, this, &HistoryDetailPane::inspectRequested);
        layout->addWidget(inspect);
        m_shrinkingButtons << inspect;
    }

    VeskButtonBase *log = actionButton(tr("로그 열기"), QStringLiteral("doc.text"), false);
    log->setEnabled(flags.logExists);
    log->setToolTip(
        (flags.logExists ? tr("로그 열기 · %1").arg(m_content->logPath) : tr("저장된 로그 파일이 없습니다")).toHtmlEscaped());
    connect(log, &QAbstractButton::clicked, this, &HistoryDetailPane::openLogRequested);
    layout->addWidget(log);
    m_shrinkingButtons << log;

    if (!r.installLink.isEmpty()) {
        VeskButtonBase *link = actionButton(tr("설치 링크 복사"), QStringLiteral("link"), false);
        link->setToolTip(r.installLink.toHtmlEscaped());
        connect(link, &QAbstractButton::clicked, this, &HistoryDetailPane::copyInstallLinkRequested);
        layout->addWidget(link);
    }

    layout->addWidget(new ActionDivider(row));

    VeskButtonBase *remove = actionButton(tr("기록 삭제"), QStringLiteral("trash"), true);
    remove->setToolTip(tr("목록에서만 지웁니다 (산출물 · 로그 파일 유지)"));
    connect(remove, &QAbstractButton::clicked, this, [this] { Q_EMIT deleteRequested(false); });
    layout->addWidget(remove);

    VeskButtonBase *removeWithLog = actionButton(tr("로그와 함께 삭제"), QStringLiteral("trash.slash"), true);
    removeWithLog->setToolTip(flags.logExists ? tr("기록과 저장된 전체 로그를 지웁니다 (산출물은 유지)")
                                              : tr("기록을 지웁니다 (저장된 로그 파일 없음)"));
    connect(removeWithLog, &QAbstractButton::clicked, this, [this] { Q_EMIT deleteRequested(true); });
    layout->addWidget(removeWithLog);
    return row;
}

void HistoryDetailPane::addDetailRow(QVBoxLayout *column, const QString &label, const QString &value, bool monospaced,
                                     const QColor &color) {
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(rowLabel(label, m_detailLabelWidth), 0, Qt::AlignTop);
    row->addWidget(selectableLabel(value, monospaced ? HistoryStyle::font(12, QFont::Normal, true) : HistoryStyle::font(12.5),
                                   color, nullptr),
                   1);
    column->addLayout(row);
}

QWidget *HistoryDetailPane::buildFileColumn() {
    const BuildRecord &r = m_content->record;
    const DetailFileFlags &flags = m_content->flags;
    auto *widget = new QWidget;
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    // Header: title, badge, subtitle chip, close.
    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    auto *title = new QLabel;
    HistoryStyle::setText(title, r.title, HistoryStyle::font(14, QFont::DemiBold), HistoryStyle::textPrimary());
    title->setToolTip(r.title.toHtmlEscaped());
    title->setMinimumWidth(40);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    header->addWidget(title, 1);
    auto *badge = new VeskBadge(HistoryBadge::text(r.result), HistoryBadge::tone(r.result));
    header->addWidget(badge);
    if (!r.subtitle.isEmpty()) {
        auto *chip = new HistoryCapsuleLabel(HistoryCapsuleLabel::Look::soft);
        chip->setText(r.subtitle.text());
        // The title gives way first when the header runs short of width.
        chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        header->addWidget(chip);
    }
    header->addSpacing(8);
    VeskButtonBase *close = actionButton(QString(), QStringLiteral("xmark"), false);
    close->setToolTip(tr("닫기"));
    close->setAccessibleName(tr("닫기"));
    connect(close, &QAbstractButton::clicked, this, &HistoryDetailPane::closeRequested);
    header->addWidget(close);
    column->addLayout(header);

    m_actionRow = buildActionRow();
    column->addWidget(m_actionRow);

    const QString dash = QStringLiteral("—");
    addDetailRow(column, tr("산출물"), r.artifactPath.isEmpty() ? dash : r.artifactPath, true,
                 r.artifactPath.isEmpty() || flags.artifactExists ? HistoryStyle::textPrimary()
                                                                  : HistoryStyle::textTertiary());
    if (!r.archivePath.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(rowLabel(tr("아카이브"), m_detailLabelWidth), 0, Qt::AlignTop);
        auto *stack = new QVBoxLayout;
        stack->setSpacing(6);
        stack->addWidget(selectableLabel(flags.archiveExists ? r.archivePath : tr("%1 (지웠거나 옮김)").arg(r.archivePath),
                                         HistoryStyle::font(12, QFont::Normal, true),
                                         flags.archiveExists ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary(),
                                         nullptr));
        // The buttons go under one another when side by side they would widen the pane past its
        // scroll area (long titles at large text).
        auto *archiveRow = new QWidget;
        auto *archiveActions = new FlowLayout(8, archiveRow);
        archiveActions->setContentsMargins(0, 0, 0, 0);
        VeskButtonBase *show = actionButton(tr("아카이브 보기"), QStringLiteral("archivebox"), false);
        show->setEnabled(flags.archiveExists);
        connect(show, &QAbstractButton::clicked, this, &HistoryDetailPane::revealArchiveRequested);
        archiveActions->addWidget(show);
        if (offersResign(r, flags)) {
            VeskButtonBase *resign = actionButton(tr("프로파일 골라 다시 서명…"), QStringLiteral("signature"), false, true);
            resign->setToolTip(tr("아카이브는 그대로 두고 앱 · 확장마다 프로파일을 골라 IPA 를 다시 만듭니다."));
            connect(resign, &QAbstractButton::clicked, this, &HistoryDetailPane::resignRequested);
            archiveActions->addWidget(resign);
        }
        stack->addWidget(archiveRow);
        row->addLayout(stack, 1);
        column->addLayout(row);
    }
    if (!r.metadataPath.isEmpty())
        addDetailRow(column, tr("사이드카"), r.metadataPath, true,
                     flags.metadataExists ? HistoryStyle::textPrimary() : HistoryStyle::textTertiary());
    if (!r.extraArtifactPaths.isEmpty())
        addDetailRow(column, tr("추가 파일"), r.extraArtifactPaths.join(u'\n'), true, HistoryStyle::textPrimary());
    if (flags.logExists)
        addDetailRow(column, tr("로그"), m_content->logPath, true, HistoryStyle::textPrimary());
    else
        addDetailRow(column, tr("로그"), tr("— (저장된 로그 없음)"), false, HistoryStyle::textPrimary());
    if (!r.error.isEmpty())
        addDetailRow(column, tr("오류"), r.error.text(), false, HistoryStyle::dangerStrong());
    if (!r.uploadSummary.isEmpty())
        addDetailRow(column, tr("업로드 요약"), uploadSummaryText(r.uploadSummary.text(), r.platform == AppPlatform::android),
                     false, HistoryStyle::textPrimary());
    if (!r.inspectionSummary.isEmpty())
        addDetailRow(column, tr("검사 요약"), r.inspectionSummary.text(), false, HistoryStyle::textPrimary());
    if (!r.installLink.isEmpty())
        addDetailRow(column, tr("설치 링크"), r.installLink, true, HistoryStyle::textPrimary());
    column->addStretch(1);
    return widget;
}

void HistoryDetailPane::addSummaryRow(QVBoxLayout *column, const QString &label, const QString &value, bool monospaced,
                                      const QString &symbol) {
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(rowLabel(label, m_summaryLabelWidth), 0, Qt::AlignTop);
    if (!symbol.isEmpty()) {
        // The size change's arrow leads the value, on its first line.
        auto *arrow = new VeskSymbolView(symbol, 9, QFont::Medium, VeskColor::ink, true, 1.2);
        row->addWidget(arrow, 0, Qt::AlignTop);
    }
    // At most two lines, the middle dropped when longer; the whole value is the tooltip.
    auto *text = new VeskLabel(value, monospaced ? 11.5 : 12, QFont::Normal, VeskColor::ink);
    if (monospaced)
        text->setFontSpec(11.5, QFont::Normal, true);
    text->setWrap(true);
    text->setMaxLines(2);
    text->setElide(Qt::ElideMiddle);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setToolTip(value.toHtmlEscaped());
    row->addWidget(text, 1);
    column->addLayout(row);
}

VeskLabel *HistoryDetailPane::rowLabel(const QString &label, int width) {
    auto *name = new VeskLabel(label, 11.5, QFont::Medium, VeskColor::inkSecondary);
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    name->setFixedWidth(width);
    return name;
}

int HistoryDetailPane::labelColumnWidth(const QStringList &labels, double minimum) {
    // The column's usual width, or the widest label at this text size when that is wider.
    const QFontMetricsF metrics(HistoryStyle::font(11.5, QFont::Medium));
    double widest = minimum;
    for (const QString &label : labels)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(label)) + 2);
    return int(widest);
}

QWidget *HistoryDetailPane::buildSummaryColumn() {
    const BuildRecord &r = m_content->record;
    auto *box = new QWidget;
    box->setFixedWidth(summaryWidth);
    box->setObjectName(QStringLiteral("historySummary"));
    box->setStyleSheet(QStringLiteral("#historySummary { background: %1; border-radius: 8px; }")
                           .arg(HistoryStyle::rgba(HistoryStyle::surfaceSunken())));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    auto *title = new QLabel;
    HistoryStyle::setText(title, tr("요약"), HistoryStyle::font(12, QFont::DemiBold), HistoryStyle::textPrimary());
    column->addWidget(title);

    addSummaryRow(column, tr("결과"), r.resultLabel());
    addSummaryRow(column, tr("시작"), historyDateText(r.startedAt));
    addSummaryRow(column, tr("종료"), historyDateText(r.finishedAt));
    QString duration = BuildRecord::durationText(r.duration);
    if (m_content->averageDuration)
        duration += QStringLiteral("  ·  ") +
                    tr("이 대상의 성공 빌드 평균 %1").arg(BuildRecord::durationText(m_content->averageDuration));
    addSummaryRow(column, tr("소요"), duration);
    if (m_content->averageDuration)
        addSummaryRow(column, tr("평균 소요"), BuildRecord::durationText(m_content->averageDuration));
    addSummaryRow(column, tr("크기"), r.artifactSize ? ByteCountText::file(*r.artifactSize) : QStringLiteral("—"));
    if (m_content->sizeDelta) {
        const HistoryStyle::DeltaParts parts = HistoryStyle::deltaParts(m_content->sizeDelta);
        addSummaryRow(column, tr("크기 변화"), tr("%1 (크기가 있는 직전 빌드 대비)").arg(parts.text), false, parts.symbol);
    }
    if (const auto &previous = m_content->previousBuild)
        addSummaryRow(column, tr("직전 빌드"),
                      previous->versionText() + QStringLiteral(" · ") + historyDateText(previous->finishedAt) +
                          QStringLiteral(" · ") + previous->resultLabel());
    if (!r.section.isEmpty())
        addSummaryRow(column, tr("섹션"), r.section);
    addSummaryRow(column, tr("프로젝트"), r.projectFolderPath.isEmpty() ? r.projectIdentity : r.projectFolderPath, true);
    column->addStretch(1);
    return box;
}

void HistoryDetailPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateCompact();
}

void HistoryDetailPane::updateCompact() {
    if (!m_actionRow)
        return;
    // Labelled when the buttons fit the left column in at most two lines; symbols only for the
    // first three in a narrower pane.
    const int available = std::max(1, width() - 28 * 2 - 20 - summaryWidth);
    QList<QSize> labelled;
    for (QWidget *item : m_actionRow->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QSize size = item->sizeHint();
        if (auto *button = qobject_cast<VeskButtonBase *>(item); button && m_shrinkingButtons.contains(button)) {
            const QString shown = button->text();
            button->setText(button->property("fullTitle").toString());
            size = button->sizeHint();
            button->setText(shown);
        }
        labelled << size;
    }
    const FlowLayout::Arrangement arrangement = FlowLayout::arrange(labelled, available, 8);
    QSet<int> rows;
    for (const QPoint &position : arrangement.positions)
        rows.insert(position.y());
    const bool compact = rows.size() > 2;
    if (compact == m_compact && m_compactKnown)
        return;
    m_compact = compact;
    m_compactKnown = true;
    for (VeskButtonBase *button : std::as_const(m_shrinkingButtons))
        button->setText(m_compact ? QString() : button->property("fullTitle").toString());
    m_actionRow->updateGeometry();
}
