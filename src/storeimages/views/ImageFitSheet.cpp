#include "storeimages/views/ImageFitSheet.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "platform/OffThreadTask.h"
#include "storeimages/ImageFit.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace {
using Mode = ImageFitSheetState::Mode;
using Choice = ImageFitSheetState::BackgroundChoice;

// The pattern behind a transparent output, in one pass: the top-left square is the inset colour.
void paintCheckerboard(QPainter &painter, const QRectF &box) {
    painter.fillRect(box, VeskPalette::resolve(VeskColor::surface));
    const QColor square = VeskPalette::resolve(VeskColor::sunken);
    const int rows = int(std::ceil(box.height() / 10));
    const int columns = int(std::ceil(box.width() / 10));
    painter.save();
    painter.setClipRect(box);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if ((r + c) % 2 == 0) painter.fillRect(QRectF(box.left() + c * 10, box.top() + r * 10, 10, 10), square);
    painter.restore();
}

} // namespace

ImageFitCanvas::ImageFitCanvas(ImageFitSheetState &state, QWidget *parent) : QWidget(parent), m_state(state) {
    setObjectName(QStringLiteral("fitCanvas"));
    refresh();
}

void ImageFitCanvas::setImage(std::optional<QImage> image) {
    m_image = std::move(image);
    update();
}

void ImageFitCanvas::refresh() {
    const QSizeF size = m_state.canvasSize();
    setFixedSize(int(std::lround(size.width())), int(std::lround(size.height())));
    setToolTip(m_state.mode() == Mode::fill ? tr("끌어서 보일 곳을 옮깁니다") : QString());
    setCursor(m_state.mode() == Mode::fill ? Qt::OpenHandCursor : Qt::ArrowCursor);
    update();
}

void ImageFitCanvas::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF box(QPointF(0, 0), m_state.canvasSize());
    painter.setClipRect(box);
    if (const std::optional<QColor> fill = m_state.previewFill())
        painter.fillRect(box, *fill);
    else
        paintCheckerboard(painter, box);
    if (m_image) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_state.placement(), *m_image);
    }
    QPen outline(VeskPalette::resolve(VeskColor::hairlineStrong), 1);
    outline.setCapStyle(Qt::FlatCap);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void ImageFitCanvas::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) m_pressedAt = event->position();
}

void ImageFitCanvas::mouseMoveEvent(QMouseEvent *event) {
    if (!m_pressedAt || m_state.mode() != Mode::fill) return;
    const QPointF translation = event->position() - *m_pressedAt;
    if (!m_dragging && std::hypot(translation.x(), translation.y()) < 1) return;
    m_dragging = true;
    m_state.drag(translation);
    update();
    emit framingChanged();
}

void ImageFitCanvas::mouseReleaseEvent(QMouseEvent *) {
    m_pressedAt.reset();
    m_dragging = false;
    m_state.endDrag();
}

ImageFitSheet::ImageFitSheet(ImageFitRequest request, FitAction onFit, std::function<void()> onSkip,
                             std::function<void()> onCancel, QWidget *parent)
    : QDialog(parent), m_state(std::move(request)), m_onFit(std::move(onFit)), m_onSkip(std::move(onSkip)),
      m_onCancel(std::move(onCancel)) {
    setObjectName(QStringLiteral("imageFitSheet"));
    setWindowTitle(tr("크기 맞추기"));
    setFixedWidth(900);
    const ImageFitRequest &req = m_state.request();
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(14);
    stack->setSizeConstraint(QLayout::SetFixedSize);

    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new VeskLabel(tr("크기 맞추기"), 17, QFont::DemiBold, VeskColor::ink), 0, Qt::AlignBaseline);
    auto *name = new VeskLabel(req.name, 12, QFont::Normal, VeskColor::inkSecondary);
    name->setFontSpec(12, QFont::Normal, true);
    name->setElide(Qt::ElideMiddle);
    name->setObjectName(QStringLiteral("fitName"));
    header->addWidget(name, 1, Qt::AlignBaseline);
    header->addSpacing(8);
    if (req.total >= 2) {
        auto *counter = new VeskLabel(tr("%1 / %2").arg(req.position).arg(req.total), 12, QFont::DemiBold, VeskColor::inkTertiary);
        counter->setObjectName(QStringLiteral("fitCounter"));
        header->addWidget(counter, 0, Qt::AlignBaseline);
    }
    stack->addLayout(header);
    for (const QString &note : req.edit.notes) stack->addWidget(new VeskNotice(note, VeskTone::warn));

    auto *work = new QHBoxLayout;
    work->setSpacing(20);
    auto *previewColumn = new QWidget;
    // 454 holds the canvas and its caption at the normal text size; larger text grows it.
    previewColumn->setFixedWidth(540);
    previewColumn->setMinimumHeight(454);
    auto *preview = new QVBoxLayout(previewColumn);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->setSpacing(8);
    m_canvas = new ImageFitCanvas(m_state);
    connect(m_canvas, &ImageFitCanvas::framingChanged, this, [this] { refresh(); });
    preview->addWidget(m_canvas, 0, Qt::AlignHCenter);
    m_caption = new VeskLabel(QString(), 11.5, QFont::Normal, VeskColor::inkTertiary);
    m_caption->setObjectName(QStringLiteral("fitCaption"));
    // Under the preview, no wider than it: a longer sentence wraps.
    m_caption->setWrap(true);
    m_caption->setAlignment(Qt::AlignHCenter);
    preview->addWidget(m_caption);
    preview->addStretch(1);
    work->addWidget(previewColumn, 0, Qt::AlignTop);

    auto *controlColumn = new QWidget;
    controlColumn->setFixedWidth(300);
    auto *controls = new QVBoxLayout(controlColumn);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(14);

    QVBoxLayout *content = nullptr;
    controls->addWidget(group(tr("만들 크기"), &content));
    if (req.edit.candidates.size() < 2) {
        m_sizeText = new VeskLabel(m_state.targetSize().text(), 13, QFont::DemiBold, VeskColor::ink);
        m_sizeText->setObjectName(QStringLiteral("fitSizeText"));
        content->addWidget(m_sizeText);
    } else {
        m_sizePicker = new QComboBox;
        m_sizePicker->setAccessibleName(tr("만들 크기"));
        for (const PixelSize &size : req.edit.candidates) m_sizePicker->addItem(size.text());
        m_sizePicker->setCurrentIndex(int(req.edit.candidates.indexOf(m_state.targetSize())));
        connect(m_sizePicker, &QComboBox::activated, this, [this](int index) {
            m_state.setTargetSize(m_state.request().edit.candidates.value(index, m_state.targetSize()));
            refresh();
        });
        content->addWidget(new PickerChrome(m_sizePicker, 180), 0, Qt::AlignLeft);
    }

    controls->addWidget(group(tr("맞추는 방법"), &content));
    m_modeTabs = new VeskCapsuleTabs({ImageFitSheetState::modeCaption(Mode::fill), ImageFitSheetState::modeCaption(Mode::fit)});
    m_modeTabs->setAccessibleName(tr("맞추는 방법"));
    connect(m_modeTabs, &VeskCapsuleTabs::selectionChanged, this, [this](int index) {
        m_state.setMode(index == 1 ? Mode::fit : Mode::fill);
        refresh();
    });
    content->addWidget(m_modeTabs, 0, Qt::AlignLeft);

    m_zoomGroup = group(tr("확대"), &content);
    auto *zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(8);
    m_zoom = new QSlider(Qt::Horizontal);
    m_zoom->setRange(100, 400);
    m_zoom->setAccessibleName(tr("확대"));
    m_zoom->setFixedWidth(180);
    connect(m_zoom, &QSlider::valueChanged, this, [this](int value) {
        m_state.setZoom(value / 100.0);
        refresh();
    });
    zoomRow->addWidget(m_zoom);
    m_zoomText = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkSecondary);
    zoomRow->addWidget(m_zoomText);
    zoomRow->addStretch(1);
    content->addLayout(zoomRow);
    controls->addWidget(m_zoomGroup);

    m_backgroundGroup = group(tr("배경색"), &content);
    content->setSpacing(8);
    QStringList backgroundTitles;
    const QList<Choice> offered = m_state.offeredBackgrounds();
    for (const Choice choice : offered) backgroundTitles << ImageFitSheetState::backgroundCaption(choice);
    m_backgroundTabs = new VeskCapsuleTabs(backgroundTitles, int(offered.indexOf(m_state.background())));
    m_backgroundTabs->setAccessibleName(tr("배경색"));
    connect(m_backgroundTabs, &VeskCapsuleTabs::selectionChanged, this, [this, offered](int index) {
        m_state.setBackground(offered.value(index, m_state.background()));
        refresh();
    });
    content->addWidget(m_backgroundTabs, 0, Qt::AlignLeft);
    m_colorButton = new VeskOutlineButton(tr("색 고르기"), false, 28);
    connect(m_colorButton, &QAbstractButton::clicked, this, [this] {
        auto *dialog = new QColorDialog(m_state.customColor(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setOption(QColorDialog::ShowAlphaChannel, false);
        connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor &color) {
            m_state.setCustomColor(color);
            refresh();
        });
        dialog->open();
    });
    content->addWidget(m_colorButton, 0, Qt::AlignLeft);
    controls->addWidget(m_backgroundGroup);

    auto *facts = new QWidget;
    m_facts = new QVBoxLayout(facts);
    m_facts->setContentsMargins(0, 0, 0, 0);
    m_facts->setSpacing(6);
    controls->addWidget(facts);
    auto *warnings = new QWidget;
    m_warnings = new QVBoxLayout(warnings);
    m_warnings->setContentsMargins(0, 0, 0, 0);
    m_warnings->setSpacing(6);
    controls->addWidget(warnings);
    auto *footnote = new VeskLabel(tr("고른 원본은 그대로 두고, 맞춘 사본을 담습니다."), 11.5, QFont::Normal, VeskColor::inkTertiary);
    footnote->setWrap(true);
    controls->addWidget(footnote);
    controls->addStretch(1);
    work->addWidget(controlColumn, 0, Qt::AlignTop);
    stack->addLayout(work);

    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    VeskStyle::follow(divider, [divider] {
        QPalette palette = divider->palette();
        palette.setColor(QPalette::Window, VeskPalette::resolve(VeskColor::hairline));
        divider->setPalette(palette);
    });
    stack->addWidget(divider);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    if (req.remaining >= 1) {
        m_remaining = new QCheckBox(tr("남은 %n장도 같은 설정으로", nullptr, int(req.remaining)));
        connect(m_remaining, &QCheckBox::toggled, this, [this](bool on) { m_state.setApplyToRemaining(on); });
        QCheckBox *box = m_remaining;
        VeskStyle::follow(box, [box] {
            box->setFont(VeskFont::scaled(12.5));
            VeskStyle::setTextColor(box, VeskPalette::resolve(VeskColor::ink));
        });
        buttons->addWidget(m_remaining);
    }
    buttons->addStretch(1);
    m_cancel = new VeskOutlineButton(tr("취소"), false, 32);
    m_cancel->setToolTip(tr("창에서 맞출 남은 장을 담지 않습니다 (이미 맞춘 장은 담습니다)"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] {
        if (m_onCancel) m_onCancel();
    });
    buttons->addWidget(m_cancel);
    if (req.total >= 2) {
        m_skip = new VeskOutlineButton(tr("이 장 건너뛰기"), false, 32);
        connect(m_skip, &QAbstractButton::clicked, this, [this] {
            if (m_onSkip) m_onSkip();
        });
        buttons->addWidget(m_skip);
    }
    m_fit = new VeskFilledButton(tr("맞춰서 담기"), 32);
    connect(m_fit, &QAbstractButton::clicked, this, [this] {
        if (m_onFit) m_onFit(m_state.job(), m_state.applyToRemaining());
    });
    buttons->addWidget(m_fit);
    stack->addLayout(buttons);

    refresh();
    loadPreview();
}

QWidget *ImageFitSheet::group(const QString &caption, QVBoxLayout **content) {
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(new VeskLabel(caption, 11.5, QFont::DemiBold, VeskColor::inkTertiary));
    *content = layout;
    return box;
}

void ImageFitSheet::refresh() {
    const PixelSize target = m_state.targetSize();
    //: %1 is the size with its particle: "1024×500 으로".
    m_caption->setText(tr("%1 만듭니다 — 틀 밖은 잘려 나갑니다")
                           .arg(TextRules::withParticle(target.text(), TextRules::Particle::toward)));
    if (m_sizeText) m_sizeText->setText(target.text());
    m_zoomGroup->setVisible(m_state.showsZoom());
    {
        const QSignalBlocker quiet(m_zoom);
        m_zoom->setValue(int(std::lround(m_state.zoom() * 100)));
    }
    m_zoomText->setText(ImageFit::formatRatio(m_state.zoom()));
    m_backgroundGroup->setVisible(m_state.showsBackground());
    m_colorButton->setVisible(m_state.background() == Choice::custom);
    m_canvas->refresh();

    LayoutEmptying::empty(m_facts, LayoutEmptying::Disposal::later);
    const double scale = m_state.outputScale();
    m_facts->addWidget(new VeskKeyValueRow(tr("원본"), m_state.request().originalSize.text(), std::nullopt, false, 70));
    m_facts->addWidget(new VeskKeyValueRow(tr("만들 것"), target.text() + QStringLiteral(" · ") + m_state.request().rule.name,
                                           std::nullopt, false, 70));
    m_facts->addWidget(new VeskKeyValueRow(tr("배율"), ImageFit::formatRatio(scale),
                                           scale > 1.5 ? VeskTone::warn : VeskTone::ok, false, 70));
    LayoutEmptying::empty(m_warnings, LayoutEmptying::Disposal::later);
    for (const QString &warning : m_state.warnings()) {
        auto *notice = new VeskNotice(warning, VeskTone::warn);
        notice->setObjectName(QStringLiteral("fitWarning"));
        notice->setAccessibleDescription(warning);
        m_warnings->addWidget(notice);
    }
}

QStringList ImageFitSheet::shownWarnings() const {
    QStringList shown;
    for (int i = 0; i < m_warnings->count(); ++i)
        if (QWidget *widget = m_warnings->itemAt(i)->widget()) shown << widget->accessibleDescription();
    return shown;
}

void ImageFitSheet::loadPreview() {
    // Decoded off the GUI thread: a large screenshot must not freeze the window.
    struct Loaded {
        std::optional<QImage> image;
        QColor edge = QColor(Qt::white);
    };
    runOffThread([path = m_state.request().path] {
        Loaded loaded;
        loaded.image = ImageFit::loadImage(path);
        if (loaded.image) loaded.edge = ImageFit::edgeColor(*loaded.image);
        return loaded;
    }).then(this, [this](const Outcome<Loaded> &outcome) {
        const Loaded loaded = outcome.valueOr(Loaded());
        m_state.setEdgeColor(loaded.edge);
        m_canvas->setImage(loaded.image);
        m_previewLoaded = true;
        refresh();
    });
}

void ImageFitSheet::finish() {
    m_finishing = true;
    done(QDialog::Accepted);
}

void ImageFitSheet::reject() {
    if (m_finishing) {
        QDialog::reject();
        return;
    }
    // Escape: the remaining pictures are dropped; the host closes the sheet.
    if (m_onCancel) m_onCancel();
}

void ImageFitSheet::closeEvent(QCloseEvent *event) {
    if (m_finishing) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (m_onCancel) m_onCancel();
}

void ImageFitSheet::keyPressEvent(QKeyEvent *event) {
    // Return fits, as the default button of a sheet does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        m_fit->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
