#include "dependencies/views/DependencyDetailPane.h"
#include "ui/TextCut.h"
#include "base/TextRules.h"

#include "dependencies/views/DependencyRelationsPanel.h"
#include "dependencies/views/PaneFill.h"
#include "dependencies/views/VendorNotePane.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace {

const QString detailJoin = QStringLiteral("  \u00b7  ");

QString detailOrDash(const QString &text) { return text.isEmpty() ? QStringLiteral("\u2014") : text; }

// The header: the library's name and its tags, then its buttons. When they do not fit on one
// line, the labelled buttons drop their labels and keep their symbols; where even that line is
// wider than the pane (a long tag at a large text size), the buttons go on a line of their own
// under the name. The name is cut last, and the pane never holds the page wider than the window.
class DetailHeader : public QWidget {
public:
    DetailHeader(QWidget *parent) : QWidget(parent) {
        m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
        m_layout->setContentsMargins({});
        m_layout->setSpacing(spacing);
        m_names = new QWidget(this);
        m_names->setObjectName(QStringLiteral("detailNames"));
        m_namesRow = WidgetBox::rowLayout(spacing, m_names);
        m_buttons = new QWidget(this);
        m_buttons->setObjectName(QStringLiteral("detailButtons"));
        m_buttonsRow = WidgetBox::rowLayout(spacing, m_buttons);
        m_layout->addWidget(m_names, 1);
        m_layout->addWidget(m_buttons, 0, Qt::AlignLeft);
        // The buttons' widths follow the text size while the header's own may stay the same.
        VeskStyle::followTextSize(this, [this] { fit(); });
    }
    QWidget *names() const { return m_names; }
    QWidget *buttons() const { return m_buttons; }
    void addName(QWidget *part) { m_namesRow->addWidget(part); }
    void endNames() { m_namesRow->addStretch(1); }
    void addButton(QWidget *button) {
        m_buttonsRow->addWidget(button);
        m_fixed << button;
    }
    void addLabelled(VeskOutlineButton *button, const QString &symbol) {
        button->setAccessibleName(button->text());
        m_buttonsRow->addWidget(button);
        m_labelled << Labelled{button, button->text(), symbol};
    }

    // Narrowest with the buttons under the name and down to their symbols; as wide as one line
    // of everything labelled would like, whichever way the header stands now, so the pane shares
    // its width out the same before and after the buttons move.
    QSize minimumSizeHint() const override {
        const int width = std::max(m_names->minimumSizeHint().width(), buttonsWidth(false));
        return {width, QWidget::minimumSizeHint().height()};
    }
    QSize sizeHint() const override {
        return {m_names->sizeHint().width() + spacing + buttonsWidth(true), QWidget::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        fit();
    }

private:
    static constexpr int spacing = 8;
    struct Labelled {
        VeskOutlineButton *button;
        QString text;
        QString symbol;
    };

    // The buttons side by side, with their labels or with their symbols only.
    int buttonsWidth(bool labelled) const {
        int width = -spacing;
        for (const QWidget *button : m_fixed)
            width += button->sizeHint().expandedTo(button->minimumSize()).width() + spacing;
        for (const Labelled &one : m_labelled)
            width += VeskOutlineButton::sizeFor(labelled ? one.text : QString(), one.symbol, one.button->baseHeight()).width()
                     + spacing;
        return width;
    }

    void fit() {
        const int names = m_names->sizeHint().width() + spacing;
        const bool oneLine = names + buttonsWidth(false) <= width();
        const bool labelled = (oneLine ? names : 0) + buttonsWidth(true) <= width();
        for (const Labelled &one : std::as_const(m_labelled)) {
            const QString shown = labelled ? one.text : QString();
            if (one.button->text() != shown)
                one.button->setText(shown);
        }
        const auto direction = oneLine ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_layout->direction() != direction) {
            m_layout->setDirection(direction);
            updateGeometry();
        }
    }

    QBoxLayout *m_layout;
    QWidget *m_names;
    QHBoxLayout *m_namesRow;
    QWidget *m_buttons;
    QHBoxLayout *m_buttonsRow;
    QList<QWidget *> m_fixed;
    QList<Labelled> m_labelled;
};

// The value of a link row: the underlined link text, cut in its middle, and "↗".
class LinkValue : public QAbstractButton {
public:
    LinkValue(const QString &text, const QUrl &url, QWidget *parent) : QAbstractButton(parent) {
        setText(text);
        setToolTip(KitText::toolTipText(url.toString()));
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(this, &QAbstractButton::clicked, this, [url] { QDesktopServices::openUrl(url); });
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override {
        const QFontMetricsF link(linkFont());
        return {static_cast<int>(std::ceil(TextCut::lineAdvance(text(), link, TextCut::widestLine) + 3 + arrowWidth())),
                static_cast<int>(std::ceil(link.height()))};
    }
    QSize minimumSizeHint() const override { return {static_cast<int>(arrowWidth()) + 40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const QFont font = linkFont();
        const double room = width() - 3 - arrowWidth();
        const QString shown = TextCut::elidedLine(text(), QFontMetricsF(font), room, Qt::ElideMiddle);
        p.setFont(font);
        p.setPen(VeskPalette::resolve(VeskColor::ink));
        p.drawText(QRectF(0, 0, room, height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
        const double used = QFontMetricsF(font).horizontalAdvance(shown);
        p.setFont(arrowFont());
        p.setPen(VeskPalette::resolve(VeskColor::inkTertiary));
        p.drawText(QRectF(used + 3, 0, arrowWidth(), height()), Qt::AlignLeft | Qt::AlignVCenter, arrow());
    }

private:
    static QFont linkFont() {
        QFont font = VeskFont::scaled(12, QFont::Normal, true);
        font.setUnderline(true);
        return font;
    }
    static QFont arrowFont() { return VeskFont::scaled(10, QFont::DemiBold); }
    static QString arrow() { return DependencyDetailPane::tr("↗"); }
    static double arrowWidth() { return QFontMetricsF(arrowFont()).horizontalAdvance(arrow()); }
};

QWidget *detailLinkRow(const QString &label, const QString &text, const QUrl &url, QWidget *parent) {
    return VendorNotePane::detailRow(
        label,
        [&](QWidget *row) {
            auto *value = new LinkValue(text, url, row);
            value->setObjectName(QStringLiteral("locationLink"));
            return value;
        },
        parent);
}

} // namespace

QString DependencyDetailPane::relativePath(const QString &path, const QString &root) {
    if (root.isEmpty())
        return path;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

QString DependencyDetailPane::pinnedText(const ProjectDependency &dependency) {
    QStringList parts;
    if (const auto &info = dependency.packageInfo) {
        if (info->resolvedVersion)
            parts << *info->resolvedVersion;
        else if (info->resolvedBranch)
            parts << QStringLiteral("branch: ") + *info->resolvedBranch;
        else if (!dependency.version.isEmpty())
            parts << dependency.version;
        if (info->resolvedRevision && !info->resolvedRevision->isEmpty())
            parts << QStringLiteral("rev ") + info->resolvedRevision->left(8);
        if (parts.isEmpty())
            parts << QStringLiteral("\u2014");
    } else {
        parts << detailOrDash(dependency.version);
    }
    if (!dependency.comparableVersion() && dependency.lookupKey())
        parts << tr("(비교 불가)");
    return parts.join(detailJoin);
}

QString DependencyDetailPane::lookupStatusText(const DependencyLookups::LatestStatus &status) {
    using Kind = DependencyLookups::LatestStatus::Kind;
    const LatestVersionInfo info = status.info.value_or(LatestVersionInfo{});
    switch (status.kind) {
    case Kind::failed:
        return tr("조회 실패 · %1").arg(status.message);
    case Kind::newer: {
        QString text = info.version + detailJoin + info.source;
        if (info.revision)
            text += detailJoin + QStringLiteral("rev ") + info.revision->left(8);
        return text;
    }
    case Kind::upToDate:
        return tr("%1  ·  %2  ·  현재 버전이 최신").arg(info.version, info.source);
    case Kind::notComparable:
        return tr("%1  ·  %2  ·  비교 불가").arg(info.version, info.source);
    case Kind::notApplicable:
        return tr("조회 대상 아님");
    case Kind::notLookedUp:
        return tr("— (「최신 버전 확인」으로 조회)");
    case Kind::lookingUp:
        return tr("조회 중…");
    case Kind::noVersions:
        return tr("SemVer 태그/릴리스 없음");
    }
    return {};
}

QList<DetailLine> DependencyDetailPane::rows(const Model &model) {
    using Kind = ProjectDependency::Kind;
    const ProjectDependency &dependency = model.dependency;
    const auto relative = [&model](const QString &path) { return relativePath(path, model.projectRoot); };
    QList<DetailLine> rows;

    const QString locationLabel = dependency.kind == Kind::swiftPackage ? tr("저장소") : tr("좌표");
    rows << DetailLine{locationLabel,
                       model.repository ? dependency.shownLocation() : detailOrDash(dependency.shownLocation()), true,
                       model.repository};

    QString pinned = pinnedText(dependency);
    if (model.graph && model.graph->requestedVersions.contains(dependency.detail))
        pinned += tr("  ·  선언 %1 → Gradle 이 맞춤").arg(model.graph->requestedVersions.value(dependency.detail));
    rows << DetailLine{tr("현재 버전"), pinned, true};

    if (const auto &info = dependency.packageInfo) {
        const QString requirement = info->requirementText();
        if (!requirement.isEmpty()) {
            QString value = requirement;
            if (info->pbxprojPath && !relative(*info->pbxprojPath).isEmpty())
                value += detailJoin + relative(*info->pbxprojPath);
            rows << DetailLine{tr("요구 버전"), value, true};
        } else {
            rows << DetailLine{tr("요구 버전"), dependency.source == ProjectDependency::localPackageText()
                                                    ? tr("로컬 패키지 (pbxproj 요구 버전 없음)")
                                                    : tr("pbxproj 에서 패키지 참조를 찾지 못했습니다")};
        }
        if (!info->resolvedFiles.isEmpty()) {
            QStringList files;
            for (const QString &file : info->resolvedFiles)
                files << relative(file);
            rows << DetailLine{QStringLiteral("Package.resolved"), files.join(QLatin1Char('\n')), true};
        }
    } else if (dependency.kind == Kind::gradle || dependency.kind == Kind::gradlePlugin) {
        if (const auto &site = dependency.declarationSite)
            rows << DetailLine{tr("선언 위치"), declarationSiteDisplayText(*site) + detailJoin + relative(declarationSiteFile(*site)), true};
        else if (dependency.kind == Kind::gradle && model.hasResolved)
            rows << DetailLine{tr("선언 위치"),
                               tr("Gradle 실행 결과 항목 — 선언된 의존성 보기에서 업데이트할 수 있습니다")};
        else
            rows << DetailLine{tr("선언 위치"), tr("찾지 못했습니다 (동적 버전 · 미해결 참조 · 카탈로그 항목 없음)")};
        if (!dependency.source.isEmpty())
            rows << DetailLine{tr("구성"), dependency.source};
    } else if (!dependency.source.isEmpty()) {
        rows << DetailLine{tr("비고"), dependency.source};
    }

    rows << DetailLine{tr("최신 버전"), lookupStatusText(model.status), true};
    rows << model.nativeRows;
    return rows;
}

bool DependencyDetailPane::showsRelations(const Model &model) {
    return model.graph && !model.graph->parents.isEmpty() && model.graph->parents.contains(model.dependency.detail)
           && !model.showsLog && !model.isUpdating;
}

DependencyDetailPane::DependencyDetailPane(const Model &model, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dependencyDetailPane"));
    VeskStyle::follow(this);
    const auto [layout, left, leftColumn] = PaneFill::detailFrame(this);
    leftColumn->addWidget(header(model));
    for (const DetailLine &line : rows(model)) {
        if (line.link)
            leftColumn->addWidget(detailLinkRow(line.label, line.value, *line.link, left));
        else
            leftColumn->addWidget(VendorNotePane::detailRow(line.label, line.value, line.monospaced, left));
    }
    auto *right = new PaneFill(VeskColor::sunken, 8, this);
    if (showsRelations(model)) {
        right->setObjectName(QStringLiteral("relationsHost"));
        // The paths give up width first, before the header drops its labels or moves its buttons
        // under the name: the details keep the width they ask for and the paths take the rest.
        // Their narrowest stays 360 points at every text size (the path boxes wrap), as a larger
        // one would push the page past the window at large sizes.
        VeskStyle::followTextSize(right, [right] {
            right->setWidthRange(std::min(360, VeskTextScale::scaledHeight(360)), VeskTextScale::scaledHeight(520));
        });
        layout->setStretchFactor(left, 0);
        auto *panel = new DependencyRelationsPanel(*model.graph, model.dependency.detail,
                                                   QLatin1Char(':') + model.module, model.paths, model.subtree,
                                                   model.badges, right);
        connect(panel, &DependencyRelationsPanel::selected, this, &DependencyDetailPane::selectKey);
        PaneFill::column(right, 0, {12, 12, 12, 12})->addWidget(panel);
        layout->addWidget(right, 1, Qt::AlignTop);
        return;
    }
    right->setObjectName(QStringLiteral("updateLogHost"));
    // The log's lines wrap in the column, so it asks for more room with larger text; as the
    // relations do, it gives that room up first rather than push the page past the window.
    VeskStyle::followTextSize(right, [right] { right->setWidthRange(380, VeskTextScale::grownLength(380)); });
    PaneFill::column(right, 6, {12, 12, 12, 12})->addWidget(updateLogPanel(model));
    layout->addWidget(right, 0, Qt::AlignTop);
}

QWidget *DependencyDetailPane::header(const Model &model) {
    const ProjectDependency &dependency = model.dependency;
    auto *host = new DetailHeader(this);
    host->setObjectName(QStringLiteral("detailHeader"));
    QWidget *names = host->names();
    auto *title = new VeskLabel(TextRules::shownName(dependency.name), 14, QFont::DemiBold, VeskColor::ink, names);
    title->setObjectName(QStringLiteral("detailTitle"));
    title->setElide(Qt::ElideRight);
    host->addName(title);
    auto *kind = new VeskTag(ProjectDependency::localizedTitle(dependency.kind), VeskColor::accent,
                             VeskTint(VeskColor::accentSoft), names);
    kind->setObjectName(QStringLiteral("kindCapsule"));
    host->addName(kind);
    if (model.status.kind == DependencyLookups::LatestStatus::Kind::newer) {
        auto *badge = new VeskTag(tr("새 버전"), VeskColor::onAccent, VeskTint(VeskColor::warn), names);
        badge->setObjectName(QStringLiteral("newVersionBadge"));
        host->addName(badge);
    }
    host->endNames();

    QWidget *buttons = host->buttons();
    m_repository = new VeskOutlineButton(tr("저장소 열기"), false, 26, buttons);
    m_repository->setObjectName(QStringLiteral("openRepository"));
    m_repository->setSymbol(QStringLiteral("safari"));
    m_repository->setEnabled(model.repository.has_value());
    m_repository->setToolTip(KitText::toolTipText(model.repository ? model.repository->toString() : tr("원격 저장소 URL 이 아닙니다")));
    if (model.repository)
        connect(m_repository, &QAbstractButton::clicked, this,
                [url = *model.repository] { QDesktopServices::openUrl(url); });
    host->addLabelled(m_repository, QStringLiteral("safari"));

    if (dependency.lookupKey()) {
        m_update = new VeskOutlineButton(model.isUpdating ? QString() : tr("업데이트"), false, 26, buttons);
        m_update->setObjectName(QStringLiteral("detailUpdate"));
        if (model.isUpdating) {
            // While it runs the button holds only the kit's small loading mark.
            auto *inside = new QHBoxLayout(m_update);
            inside->setContentsMargins(10, 0, 10, 0);
            inside->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt,
                                                       VeskLoadingIndicator::ControlSize::small, m_update),
                              0, Qt::AlignCenter);
            m_update->setMinimumWidth(VeskTextScale::scaledHeight(44));
        } else {
            m_update->setSymbol(QStringLiteral("arrow.up.circle"));
        }
        m_update->setEnabled(!model.updateBlocked);
        m_update->setToolTip(KitText::toolTipText(model.updateBlocked.value_or(model.updateHelp)));
        connect(m_update, &QAbstractButton::clicked, this, &DependencyDetailPane::updateRequested);
        if (model.isUpdating)
            host->addButton(m_update);
        else
            host->addLabelled(m_update, QStringLiteral("arrow.up.circle"));
    }

    auto *close = new VeskOutlineButton(QString(), false, 26, buttons);
    close->setObjectName(QStringLiteral("closeDetail"));
    close->setSymbol(QStringLiteral("xmark"));
    close->setToolTip(tr("닫기"));
    connect(close, &QAbstractButton::clicked, this, &DependencyDetailPane::closeRequested);
    host->addButton(close);
    return host;
}

QWidget *DependencyDetailPane::updateLogPanel(const Model &model) {
    auto *host = new QWidget(this);
    host->setObjectName(QStringLiteral("updateLogPanel"));
    auto *layout = PaneFill::column(host, 6);
    auto *head = new QWidget(host);
    auto *headRow = new QHBoxLayout(head);
    headRow->setContentsMargins({});
    headRow->setSpacing(6);
    headRow->addWidget(new VeskLabel(tr("업데이트 로그"), 12, QFont::DemiBold, VeskColor::ink, head));
    if (model.isUpdating)
        headRow->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, head));
    headRow->addStretch(1);
    layout->addWidget(head);

    if (!model.showsLog) {
        auto *none = new VeskLabel(model.isUpdating ? tr("진행 중…") : tr("기록 없음"), 12, QFont::Normal,
                                   VeskColor::inkTertiary, host);
        none->setObjectName(QStringLiteral("updateLogEmpty"));
        layout->addWidget(none);
        return host;
    }
    auto *scroll = new QScrollArea(host);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMaximumHeight(110);
    scroll->viewport()->setAutoFillBackground(false);
    auto *body = new QWidget(scroll);
    auto *bodyColumn = PaneFill::column(body, 4);
    if (model.updateError) {
        auto *error = new VeskSelectableText(*model.updateError, 11.5, QFont::Medium, VeskColor::bad, body);
        error->setObjectName(QStringLiteral("updateError"));
        bodyColumn->addWidget(error);
    }
    auto *log = new VeskSelectableText(model.updateLog, 11, QFont::Normal, VeskColor::inkSecondary, body);
    log->setFontSpec(11, QFont::Normal, true);
    log->setObjectName(QStringLiteral("updateLog"));
    bodyColumn->addWidget(log);
    scroll->setWidget(body);
    body->setAutoFillBackground(false);
    layout->addWidget(scroll);
    return host;
}

void DependencyDetailPane::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), VeskPalette::resolve(VeskColor::surface));
}
