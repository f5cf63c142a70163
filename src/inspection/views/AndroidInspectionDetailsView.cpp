#include "inspection/views/AndroidInspectionDetailsView.h"

#include "inspection/views/ExplainInfoButton.h"
#include "inspection/views/InspectionMessageLine.h"

#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/ByteCountText.h"
#include "ui/FlowLayout.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextSelection.h"
#include "ui/WidgetBox.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace P = AndroidDetailsPresentation;
using Tone = ArtifactInspection::Tone;

namespace {

// Rows whose widgets stand centred on the row's line.
const WidgetBox::Setting centredRow{.alignment = Qt::AlignVCenter};

// "red" findings take the colour of the warn tone, "deepRed" ones that of the bad tone.
VeskTint warnColor() { return VeskTones::color(Tone::warn); }
VeskTint badColor() { return VeskTones::color(Tone::bad); }

VeskLabel *label(const QString &text, double points, QFont::Weight weight, VeskTint color, bool wrap = false,
                 bool mono = false) {
    auto *l = new VeskLabel(text, points, weight, color);
    if (mono)
        l->setFontSpec(points, weight, true);
    l->setWrap(wrap);
    return l;
}

VeskSelectableText *selectable(const QString &text, double points, QFont::Weight weight, VeskTint color,
                               bool mono = false) {
    auto *t = new VeskSelectableText(text, points, weight, color);
    if (mono)
        t->setFontSpec(points, weight, true);
    t->setWordWrap(true);
    return t;
}

// A rounded box: optional fill, optional hairline outline.
class RoundedBox : public QWidget {
public:
    RoundedBox(double radius, std::optional<VeskTint> fill, double fillOpacity, bool outline)
        : m_radius(radius), m_fill(fill), m_fillOpacity(fillOpacity), m_outline(outline) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath path = VeskStyle::rounded(r, m_radius);
        if (m_fill)
            p.fillPath(path, m_fill->resolve(m_fillOpacity));
        if (m_outline) {
            p.setPen(QPen(VeskPalette::hairline(), 1));
            p.drawPath(path);
        }
    }

private:
    double m_radius;
    std::optional<VeskTint> m_fill;
    double m_fillOpacity;
    bool m_outline;
};

// A chip: monospaced label on the inset fill, underlined with dots and opening its explanation
// on a click; the help text is its tooltip and the value the explanation shows.
QWidget *chip(const QString &text, const QString &help, const InspectionExplanation &explanation) {
    auto *box = new RoundedBox(4, VeskTint(VeskColor::sunken), 1, false);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    auto *name = new ExplainableLabel(text, explanation, std::nullopt, 11, QFont::Normal, VeskColor::ink, true);
    // The whole chip is the click target; the label only draws.
    delete ExplainsModifier::of(name);
    name->setFocusPolicy(Qt::NoFocus);
    name->setToolTip(QString());
    name->unsetCursor();
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(name);
    ExplainsModifier::apply(box, explanation, help.isEmpty() ? std::nullopt : std::optional(help));
    box->setToolTip((help.isEmpty() ? text : help).toHtmlEscaped());
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QWidget *flow(const QList<QWidget *> &children, int spacing) {
    auto *w = new QWidget;
    auto *layout = new FlowLayout(spacing, w);
    for (QWidget *child : children)
        layout->addWidget(child);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    w->setSizePolicy(policy);
    return w;
}

// A finding line: "❌" for what breaks the app, "⚠️" for what may; the message in the tone's colour.
QWidget *messageLine(Tone tone, const QString &message) {
    return new InspectionMessageLine(tone == Tone::bad ? QStringLiteral("❌") : QStringLiteral("⚠️"), message,
                                     VeskTones::color(tone));
}

QWidget *fixedWidth(QWidget *widget, double points) {
    widget->setFixedWidth(P::scaledWidth(points, VeskTextScale::factor()));
    return widget;
}

// A bar of a share of the cell's width, never narrower than 2 points.
class ShareBar : public QWidget {
public:
    ShareBar(qint64 bytes, qint64 total) : m_bytes(bytes), m_total(total) {
        setFixedHeight(8);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = P::barWidth(width(), m_bytes, m_total);
        p.fillPath(VeskStyle::rounded(QRectF(0, 0, w, height()), 2), VeskPalette::resolve(VeskColor::ink, 0.75));
    }

private:
    qint64 m_bytes, m_total;
};

} // namespace

AndroidInspectionDetailsView::AndroidInspectionDetailsView(ArtifactInspection inspection, AndroidArtifactDetails details,
                                                           std::optional<DownloadSizeState> downloadSizeState,
                                                           std::function<void()> onEstimateDownloadSize,
                                                           bool usesSurfaceCards, QWidget *parent)
    : QWidget(parent), m_inspection(std::move(inspection)), m_details(std::move(details)),
      m_downloadSizeState(std::move(downloadSizeState)), m_onEstimateDownloadSize(std::move(onEstimateDownloadSize)),
      m_usesSurfaceCards(usesSurfaceCards) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    const P::Conditions show = P::sectionConditions(m_inspection, m_details);
    if (show.certificates)
        layout->addWidget(certificatesSection());
    if (show.permissions)
        layout->addWidget(permissionsSection());
    if (show.features)
        layout->addWidget(featuresSection());
    if (show.manifest)
        layout->addWidget(manifestSecuritySection());
    if (show.pageSize)
        layout->addWidget(pageSizeSection());
    if (show.composition)
        layout->addWidget(compositionSection());
}

void AndroidInspectionDetailsView::copyToPasteboard(const QString &value) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(value);
    m_copiedValue = value;
    Q_EMIT copiedValueChanged(value);
}

QWidget *AndroidInspectionDetailsView::section(const QString &title, const QString &symbol,
                                               const QList<QWidget *> &content,
                                               const std::optional<InspectionExplanation> &explanation) {
    if (m_usesSurfaceCards) {
        auto *surface = new VeskSurface(QMargins(20, 18, 20, 18), 12);
        surface->addContent(new VeskSectionTitle(title, symbol, explanation ? new ExplainInfoButton(*explanation) : nullptr));
        for (QWidget *w : content)
            surface->addContent(w);
        return surface;
    }
    auto *box = new RoundedBox(8, std::nullopt, 1, true);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
    QWidget *header = label(title, 12.5, QFont::DemiBold, VeskColor::ink);
    if (explanation) {
        header = WidgetBox::row(nullptr, 6, {header, new ExplainInfoButton(*explanation)}, centredRow);
        static_cast<QHBoxLayout *>(header->layout())->addStretch();
    }
    layout->addWidget(header);
    for (QWidget *w : content)
        layout->addWidget(w);
    return box;
}

// Certificates

QWidget *AndroidInspectionDetailsView::certificatesSection() {
    QList<QWidget *> content;
    for (const auto &certificate : m_details.certificates)
        content.append(certificateCard(certificate));
    if (P::isBundlePath(m_inspection.artifactPath))
        content.append(label(P::uploadKeyNote(), 11, QFont::Normal, VeskColor::inkTertiary, true));
    return section(tr("서명 인증서"), QStringLiteral("signature"), content);
}

QWidget *AndroidInspectionDetailsView::certificateCard(const AndroidArtifactDetails::Certificate &certificate) {
    auto *card = new RoundedBox(8, VeskTint(VeskColor::sunken), 0.7, false);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(6);
    QList<QWidget *> header{selectable(certificate.subject, 12, QFont::DemiBold, VeskColor::ink)};
    if (certificate.sdkRange)
        header.append(new VeskTag(*certificate.sdkRange, VeskColor::inkTertiary));
    if (P::isDebugCertificate(certificate))
        header.append(new VeskTag(tr("디버그 키"), warnColor()));
    layout->addWidget(WidgetBox::row(nullptr, 8, header, centredRow));
    const QString meta = P::certificateMetaLine(certificate);
    if (!meta.isEmpty())
        layout->addWidget(label(meta, 11.5, QFont::Normal, VeskColor::inkSecondary));
    for (const auto &digest : P::digestRows(certificate))
        layout->addWidget(digestRow(digest));
    return card;
}

QWidget *AndroidInspectionDetailsView::digestRow(const P::DigestRow &digest) {
    auto *name = fixedWidth(new ExplainableLabel(digest.label, InspectionExplanation::forFingerprint(digest.label), digest.value, 11,
                                                 QFont::Medium, VeskColor::inkSecondary),
                            58);
    auto *value = selectable(digest.value, 11.5, QFont::Normal, VeskColor::ink, true);
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *button = new VeskOutlineButton(tr("복사"), false, 22);
    button->setObjectName(QStringLiteral("copyButton"));
    button->setProperty("copyValue", digest.value);
    const QString copied = digest.value;
    auto refresh = [button, copied](const QString &current) {
        const bool done = current == copied;
        button->setText(done ? tr("복사됨") : tr("복사"));
        button->setSymbol(done ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"));
    };
    refresh(m_copiedValue);
    connect(this, &AndroidInspectionDetailsView::copiedValueChanged, button, refresh);
    connect(button, &QAbstractButton::clicked, this, [this, copied] { copyToPasteboard(copied); });
    QWidget *line = WidgetBox::row(nullptr, 8, {name, value, button}, centredRow);
    line->setToolTip(digest.hint.toHtmlEscaped());
    return line;
}

// Permissions and features

QWidget *AndroidInspectionDetailsView::permissionsSection() {
    QList<QWidget *> content{
        label(tr("권한을 누르면 무엇을 하는 권한인지 · 사용자 허용이 필요한지 · Play 신고 대상인지 설명이 나옵니다."),
              11, QFont::Normal, VeskColor::inkTertiary, true)};
    const auto groups = P::groupPermissions(m_inspection.permissions);
    for (const auto &kind : P::permissionKindTable()) {
        const QStringList names = groups.value(kind.kind);
        if (!names.isEmpty())
            content.append(permissionGroup(kind, names));
    }
    return section(tr("권한 %n개", nullptr, int(m_inspection.permissions.size())), QStringLiteral("hand.raised"), content);
}

QWidget *AndroidInspectionDetailsView::permissionGroup(const P::PermissionKindRow &kind, const QStringList &names) {
    const VeskTint colors[] = {VeskColor::ink, VeskColor::inkSecondary, VeskColor::inkTertiary};
    const VeskTint color = kind.colour == Tone::warn ? warnColor() : colors[kind.textLevel];
    auto *header = label(tr("%1 · %2").arg(kind.title).arg(names.size()), 11, QFont::DemiBold, color);
    header->setToolTip(kind.description.toHtmlEscaped());
    QList<QWidget *> chips;
    for (const QString &name : names)
        chips.append(chip(P::permissionChipLabel(name), name, InspectionExplanation::forPermission(name)));
    return WidgetBox::column(nullptr, 5, {header, flow(chips, 5)}, {});
}

QWidget *AndroidInspectionDetailsView::featuresSection() {
    QList<QWidget *> content;
    QList<AndroidArtifactDetails::Feature> required, optional;
    for (const auto &f : m_details.features)
        (f.required ? required : optional).append(f);
    if (!required.isEmpty())
        content.append(featureBlock(required, true));
    if (!optional.isEmpty())
        content.append(featureBlock(optional, false));
    const QString resources = P::resourceLine(m_details);
    if (!resources.isEmpty())
        content.append(label(resources, 11.5, QFont::Normal, VeskColor::inkSecondary, true));
    return section(tr("기기 기능 · 리소스"), QStringLiteral("cpu"), content);
}

QWidget *AndroidInspectionDetailsView::featureBlock(const QList<AndroidArtifactDetails::Feature> &features, bool required) {
    const QString title = required ? tr("필수 기능 · %1 — 없는 기기는 Play 에서 설치 대상에서 빠집니다").arg(features.size())
                                   : tr("선택 기능 · %1").arg(features.size());
    QList<QWidget *> chips;
    for (const auto &f : features)
        chips.append(chip(P::featureChipLabel(f, required), P::featureChipHelp(f, required),
                          InspectionExplanation::forFeature(f.name, required, f.impliedReason)));
    return WidgetBox::column(nullptr, 5,
                             {label(title, 11, QFont::DemiBold, VeskColor::inkSecondary, true), flow(chips, 5)}, {});
}

// Manifest security

QWidget *AndroidInspectionDetailsView::manifestSecuritySection() {
    return section(tr("매니페스트 보안 설정"), QStringLiteral("lock.shield"),
                   {manifestFlagRows(), exportedComponentsList()});
}

QWidget *AndroidInspectionDetailsView::manifestFlagRows() {
    QList<QWidget *> rows;
    const auto target = P::targetLevel(m_inspection.targetSdk);
    for (const auto &flag : P::manifestFlagRows(*m_details.manifest, target)) {
        QList<QWidget *> cells{fixedWidth(new ExplainableLabel(flag.label, InspectionExplanation::forManifestAttribute(flag.label),
                                                               std::nullopt, 11.5, QFont::Medium, VeskColor::inkSecondary),
                                          190)};
        VeskTint color = VeskColor::ink;
        if (flag.tone)
            color = *flag.tone == Tone::bad ? badColor() : warnColor();
        cells.append(selectable(flag.value, 12, QFont::Normal, color));
        if (flag.hint)
            cells.append(label(QStringLiteral("· ") + *flag.hint, 11, QFont::Normal, VeskColor::inkTertiary));
        QWidget *line = WidgetBox::row(nullptr, 8, cells, {.alignment = Qt::AlignTop});
        static_cast<QHBoxLayout *>(line->layout())->addStretch();
        rows.append(line);
    }
    return WidgetBox::column(nullptr, 4, rows, {});
}

QWidget *AndroidInspectionDetailsView::exportedComponentsList() {
    const auto &manifest = *m_details.manifest;
    QList<QWidget *> rows{new ExplainableLabel(P::exportedHeading(manifest),
                                               InspectionExplanation::forManifestAttribute(tr("외부 공개 컴포넌트")),
                                               std::nullopt, 11, QFont::DemiBold, VeskColor::inkSecondary)};
    for (const auto &component : manifest.exported) {
        auto *kind = fixedWidth(new ExplainableLabel(component.kind, InspectionExplanation::forComponent(component.kind),
                                                     std::nullopt, 10.5, QFont::Medium, VeskColor::inkTertiary),
                                84);
        auto *name = selectable(component.name, 11.5, QFont::Normal, VeskColor::ink, true);
        name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *guard = label(P::guardText(component.permission), 11, QFont::Normal,
                            component.permission ? VeskColor::inkTertiary : VeskColor::inkSecondary, true);
        guard->setAlignment(Qt::AlignRight | Qt::AlignTop);
        guard->setMaximumWidth(220);
        guard->setToolTip(P::guardTooltip(component.permission).toHtmlEscaped());
        QList<QWidget *> cells{kind, name, guard};
        if (component.implicit)
            cells.append(new VeskTag(QStringLiteral("intent-filter"), warnColor()));
        rows.append(WidgetBox::row(nullptr, 8, cells, {.alignment = Qt::AlignTop}));
    }
    return WidgetBox::column(nullptr, 4, rows, {});
}

// Page size

QWidget *AndroidInspectionDetailsView::pageSizeSection() {
    return section(tr("16KB 페이지 크기"), QStringLiteral("memorychip"), pageSizeContent(), InspectionExplanation::pageSize16KB());
}

QList<QWidget *> AndroidInspectionDetailsView::pageSizeContent() {
    const auto &check = *m_details.pageSize;
    QList<QWidget *> items;
    if (!check.elfMisaligned.isEmpty() || !check.zipMisaligned.isEmpty()) {
        items.append(label(tr("Google Play 는 Android 15 (targetSdk 35) 이상 대상 앱에 16KB 페이지 크기 지원을 "
                              "요구합니다. NDK r28+ · AGP 8.5.1+ 로 다시 빌드하거나 라이브러리를 새 버전으로 올리세요."),
                           11.5, QFont::Normal, VeskColor::inkSecondary, true));
        for (const QString &e : check.elfMisaligned)
            items.append(messageLine(Tone::bad, tr("ELF 정렬 16KB 미만 · ") + e));
        for (const QString &z : check.zipMisaligned)
            items.append(messageLine(Tone::warn, tr("zip 안 16KB 경계 아님 (zipalign -P 16 필요) · ") + z));
    } else {
        items.append(label(tr("64비트 네이티브 라이브러리 %n개가 모두 16KB 정렬입니다.", nullptr, int(check.checkedLibraries)), 12,
                           QFont::Normal, VeskColor::ink, true));
    }
    for (const QString &u : check.unreadable)
        items.append(messageLine(Tone::warn, tr("읽지 못함 · ") + u));
    if (!check.libraries.isEmpty())
        items.append(libraryGroupTable(P::libraryGroups(check)));
    return items;
}

QWidget *AndroidInspectionDetailsView::libraryGroupTable(const QList<P::PageSizeLibraryGroup> &groups) {
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(4);
    for (int i = 0; i < groups.size(); ++i) {
        const auto &g = groups[i];
        const QString tip = g.paths.join(QLatin1Char('\n')).toHtmlEscaped();
        QWidget *cells[] = {
            selectable(g.fileName, 11.5, QFont::Normal, VeskColor::ink, true),
            label(g.abis.join(QLatin1Char('\n')), 11, QFont::Normal, VeskColor::inkTertiary, true),
            label(g.alignmentText, 11, QFont::Normal, g.isAligned ? VeskTint(VeskColor::inkSecondary) : badColor(),
                  false, true),
        };
        static_cast<VeskLabel *>(cells[2])->setAlignment(Qt::AlignRight | Qt::AlignTop);
        for (int c = 0; c < 3; ++c) {
            cells[c]->setToolTip(tip);
            layout->addWidget(cells[c], i, c, c == 2 ? Qt::AlignRight | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
        }
    }
    layout->setColumnStretch(0, 1);
    return WidgetBox::column(
        nullptr, 4,
        {label(tr("라이브러리 · %1").arg(groups.size()), 11, QFont::DemiBold, VeskColor::inkSecondary), grid}, {});
}

// Composition

QWidget *AndroidInspectionDetailsView::compositionSection() {
    return section(tr("구성 · 크기"), QStringLiteral("chart.bar.doc.horizontal"), compositionContent());
}

QList<QWidget *> AndroidInspectionDetailsView::compositionContent() {
    const qint64 total = P::compositionTotal(m_details.composition);
    auto *grid = new QWidget;
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(5);
    const QString headers[] = {tr("종류"), tr("파일"), tr("압축"), tr("원본")};
    for (int c = 0; c < 4; ++c)
        layout->addWidget(label(headers[c], 10.5, QFont::DemiBold, VeskColor::inkTertiary), 0, c,
                          c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    int r = 1;
    for (const auto &g : m_details.composition) {
        layout->addWidget(new ExplainableLabel(g.label, InspectionExplanation::forComposition(g.label), std::nullopt, 11.5,
                                               QFont::Normal, VeskColor::ink),
                          r, 0, Qt::AlignLeft);
        layout->addWidget(label(QString::number(g.fileCount), 11.5, QFont::Normal, VeskColor::inkSecondary, false, true),
                          r, 1, Qt::AlignRight);
        layout->addWidget(label(ByteCountText::file(g.compressedBytes), 11.5, QFont::Normal, VeskColor::ink, false, true), r,
                          2, Qt::AlignRight);
        layout->addWidget(
            label(ByteCountText::file(g.uncompressedBytes), 11.5, QFont::Normal, VeskColor::inkSecondary, false, true), r, 3,
            Qt::AlignRight);
        layout->addWidget(new ShareBar(g.compressedBytes, total), r, 4);
        ++r;
    }
    layout->setColumnStretch(4, 1);
    QList<QWidget *> items{grid};
    if (P::showsDownloadSizePart(m_inspection.artifactPath, bool(m_onEstimateDownloadSize),
                                 m_details.downloadSize.has_value()))
        items.append(downloadSizePart());
    return items;
}

QWidget *AndroidInspectionDetailsView::downloadSizePart() {
    QList<QWidget *> line;
    const auto &size = m_details.downloadSize;
    if (size)
        line.append(label(tr("기기별 예상 다운로드 크기 %1 ~ %2")
                              .arg(ByteCountText::file(size->minBytes), ByteCountText::file(size->maxBytes)),
                          12, QFont::Medium, VeskColor::ink, true));
    else
        line.append(label(tr("기기별 예상 다운로드 크기는 bundletool 로 기기용 APK 를 만들어 계산합니다 (수십 초)."), 11.5,
                          QFont::Normal, VeskColor::inkSecondary, true));
    if (!size && m_onEstimateDownloadSize) {
        const bool estimating = m_downloadSizeState && m_downloadSizeState->phase == DownloadSizeState::Phase::estimating;
        auto *button = new VeskOutlineButton(estimating ? tr("계산 중…") : tr("다운로드 크기 계산"), false, 26);
        button->setObjectName(QStringLiteral("estimateButton"));
        if (!estimating)
            button->setSymbol(QStringLiteral("arrow.down.circle"));
        button->setEnabled(!estimating);
        button->setToolTip(tr("bundletool 이 없으면 먼저 내려받습니다").toHtmlEscaped());
        connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_onEstimateDownloadSize)
                m_onEstimateDownloadSize();
        });
        if (estimating)
            line.append(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small));
        line.append(button);
    }
    QWidget *top = WidgetBox::row(nullptr, 10, line, centredRow);
    static_cast<QHBoxLayout *>(top->layout())->insertStretch(1, 1);
    QList<QWidget *> items{top};
    if (m_downloadSizeState && m_downloadSizeState->phase == DownloadSizeState::Phase::failed)
        items.append(messageLine(Tone::bad, tr("다운로드 크기 계산 실패 · ") + m_downloadSizeState->message));
    return WidgetBox::column(nullptr, 6, items, {});
}
