#include "dependencies/views/LibraryProjectBar.h"

#include "dependencies/LibraryProjectController.h"
#include "dependencies/views/PaneFill.h"
#include "kit/KitText.h"
#include "kit/VeskPalette.h"
#include "ui/BusyWait.h"
#include "ui/LayoutEmptying.h"
#include "ui/ProjectGitBar.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

class ThinDivider : public QWidget {
public:
    explicit ThinDivider(QWidget *parent) : QWidget(parent) { setFixedSize(1, 18); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VeskPalette::resolve(VeskColor::hairline)); }
};

VeskLabel *barFieldLabel(const QString &text, QWidget *parent) {
    return new VeskLabel(text, 11.5, QFont::DemiBold, VeskColor::inkSecondary, parent);
}

// A small menu picker over names; shown is how an item reads, the name is its value.
QComboBox *barNamePicker(const QStringList &names, const QString &current, QWidget *parent,
                      const std::function<QString(const QString &)> &shown = {}) {
    auto *picker = new QComboBox(parent);
    for (const QString &name : names)
        picker->addItem(shown ? shown(name) : name, name);
    picker->setCurrentIndex(std::max(0, static_cast<int>(names.indexOf(current))));
    return picker;
}

} // namespace

LibraryProjectBar::LibraryProjectBar(AppPlatform platform, LibraryProjectController &projects, const BusyGate &writes,
                                     QWidget *parent)
    : QWidget(parent), m_platform(platform), m_projects(projects), m_writes(writes) {
    setObjectName(QStringLiteral("libraryProjectBar"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins({});
    m_column->setSpacing(6);
    // The bar row's surface inside its hairline outline.
    m_row = new PaneFill(VeskColor::surface, 8, VeskColor::hairline, this);
    m_row->setMinimumHeight(28);
    m_rowColumn = new QVBoxLayout(m_row);
    m_rowColumn->setContentsMargins(14, 6, 14, 6);
    m_rowColumn->setSpacing(6);
    m_line = new QHBoxLayout;
    m_line->setSpacing(10);
    m_line->addWidget(new VeskLabel(tr("프로젝트"), 12, QFont::DemiBold, VeskColor::ink, m_row));
    m_path = new ProjectPathButton(QString(), tr("프로젝트를 선택하세요"), m_row);
    m_path->setObjectName(QStringLiteral("libraryProjectPath"));
    m_line->addWidget(m_path, 1);
    m_rowColumn->addLayout(m_line);
    m_detailsHost = new QWidget(m_row);
    m_details = new QHBoxLayout(m_detailsHost);
    m_details->setContentsMargins({});
    m_details->setSpacing(10);
    m_line->addWidget(m_detailsHost);
    m_column->addWidget(m_row);
    connect(m_path, &ProjectPathButton::activated, this, &LibraryProjectBar::choose);
    // The path's texts learn their width last; whether they are cut decides where the details go.
    for (VeskLabel *label : m_path->findChildren<VeskLabel *>())
        label->installEventFilter(this);
    waits(m_path, true, QString());
}

void LibraryProjectBar::waits(QWidget *control, bool allowed, const QString &tooltip) {
    m_choices.append({control, allowed, tooltip});
    BusyWait::follow(control, m_writes, allowed, tooltip);
}

void LibraryProjectBar::refreshWaiting() {
    m_choices.removeIf([](const Choice &choice) { return choice.control.isNull(); });
    for (const Choice &choice : std::as_const(m_choices))
        BusyWait::follow(choice.control, m_writes, choice.allowed, choice.tooltip);
}

QString LibraryProjectBar::shownPath(AppPlatform platform, const LibraryTarget &target) {
    if (platform == AppPlatform::android)
        return target.gradleRootPath;
    return target.projectFilePath.isEmpty() ? target.projectFolderPath : target.projectFilePath;
}

LibraryProjectBar::SourceSign LibraryProjectBar::sourceSign(AppPlatform platform, const LibraryTarget &target) {
    if (target.isLibraryChoice)
        return SourceSign::useAppBuildButton;
    return shownPath(platform, target).isEmpty() ? SourceSign::none : SourceSign::sameAsAppBuildTag;
}

QString LibraryProjectBar::formSummary(AppPlatform platform, const LibraryTarget &target) {
    QStringList parts;
    if (platform == AppPlatform::android) {
        if (!target.module.isEmpty())
            parts << QLatin1Char(':') + target.module;
        for (const QString &part : {target.flavor, target.buildType})
            if (!part.isEmpty())
                parts << part;
    } else if (!target.scheme.isEmpty()) {
        parts << tr("스킴 ") + target.scheme;
    }
    if (parts.isEmpty())
        return tr("앱 빌드 탭에서 프로젝트를 고르거나 「찾아보기…」로 고르세요");
    return parts.join(QStringLiteral(" · ")) + tr(" · 앱 빌드 설정");
}

QString LibraryProjectBar::buildTypeHelp(const QString &javaHome) {
    return javaHome.isEmpty() ? tr("JDK 를 찾지 못해 Gradle 조회를 할 수 없습니다") : tr("Gradle 조회에 쓰는 JDK: ") + javaHome;
}

void LibraryProjectBar::setTarget(const LibraryTarget &target) {
    m_target = target;
    m_path->setPath(shownPath(m_platform, target));
    // The details hold pickers; they are made again only from a new target or pick, so an open
    // menu is not pulled away by an unrelated change.
    LayoutEmptying::empty(m_details, LayoutEmptying::Disposal::later);
    addDetails(target);
    placeDetails();
    if (m_error) {
        m_error->hide();
        m_error->deleteLater();
        m_error = nullptr;
    }
    if (const QString error = m_projects.error(m_platform); !error.isEmpty()) {
        m_error = new VeskNotice(error, FindingTone::warn, this);
        m_error->setObjectName(QStringLiteral("libraryProjectError"));
        m_column->addWidget(m_error);
    }
}

void LibraryProjectBar::addDetails(const LibraryTarget &target) {
    QWidget *host = m_details->parentWidget();
    switch (sourceSign(m_platform, target)) {
    case SourceSign::useAppBuildButton: {
        auto *useForm = new VeskOutlineButton(tr("앱 빌드 프로젝트로"), false, 28, host);
        useForm->setObjectName(QStringLiteral("libraryUseAppBuild"));
        waits(useForm, true, tr("앱 빌드 탭에서 고른 프로젝트를 다시 봅니다"));
        connect(useForm, &QAbstractButton::clicked, this, [this] { m_projects.useAppBuild(m_platform); });
        m_details->addWidget(useForm);
        break;
    }
    case SourceSign::sameAsAppBuildTag: {
        auto *tag = new VeskTag(tr("앱 빌드와 같음"), VeskColor::inkSecondary, std::nullopt, host);
        tag->setObjectName(QStringLiteral("librarySameAsAppBuild"));
        tag->setToolTip(tr("앱 빌드 탭에서 고른 프로젝트입니다. 「찾아보기…」로 고르면 라이브러리만 그 프로젝트를 봅니다."));
        m_details->addWidget(tag);
        break;
    }
    case SourceSign::none:
        break;
    }
    m_details->addWidget(new ThinDivider(host));

    // A picker after its label, named by it for a screen reader.
    const auto addPicker = [this, host](const QString &label, QComboBox *picker) {
        m_details->addWidget(barFieldLabel(label, host));
        picker->setAccessibleName(label);
        picker->setObjectName(QStringLiteral("libraryPicker"));
        auto *chrome = new PickerChrome(picker, std::nullopt, std::nullopt, host);
        m_details->addWidget(chrome);
        return picker;
    };
    const auto &android = m_projects.android();
    const auto &ios = m_projects.ios();
    if (m_platform == AppPlatform::android && target.isLibraryChoice && android) {
        QComboBox *modules = addPicker(tr("모듈"), barNamePicker(android->modules, android->module, host,
                                                  [](const QString &name) { return QLatin1Char(':') + name; }));
        waits(modules, true, QString());
        connect(modules, &QComboBox::activated, this, [this, modules] {
            m_projects.selectModule(modules->currentData().toString());
        });
        if (android->flavors != QStringList{QString()}) {
            QComboBox *flavors = addPicker(QStringLiteral("Flavor"), barNamePicker(android->flavors, android->flavor, host));
            waits(flavors, true, QString());
            connect(flavors, &QComboBox::activated, this,
                    [this, flavors] { m_projects.setFlavor(flavors->currentData().toString()); });
        }
        QComboBox *types = addPicker(QStringLiteral("Build type"), barNamePicker(android->buildTypes, android->buildType, host));
        waits(types, true, KitText::toolTipText(buildTypeHelp(android->javaHome)));
        connect(types, &QComboBox::activated, this, [this, types] { m_projects.setBuildType(types->currentData().toString()); });
    } else if (m_platform == AppPlatform::ios && target.isLibraryChoice && ios) {
        QComboBox *schemes = nullptr;
        if (ios->schemes.isEmpty()) {
            schemes = addPicker(tr("스킴"), new QComboBox(host));
            schemes->addItem(tr("없음"), QString());
        } else {
            schemes = addPicker(tr("스킴"), barNamePicker(ios->schemes, ios->scheme, host));
        }
        waits(schemes, !ios->schemes.isEmpty(), tr("Swift 패키지를 업데이트할 때 이 스킴으로 resolve 합니다"));
        connect(schemes, &QComboBox::activated, this, [this, schemes] { m_projects.setScheme(schemes->currentData().toString()); });
    } else {
        auto *summary = new VeskLabel(formSummary(m_platform, target), 12, QFont::Normal, VeskColor::inkTertiary, host);
        summary->setObjectName(QStringLiteral("libraryFormSummary"));
        summary->setElide(Qt::ElideMiddle);
        if (summary->text() != formSummary(m_platform, LibraryTarget{}))
            summary->setToolTip(tr("앱 빌드 탭에서 고른 설정으로 업데이트 · Gradle 조회를 합니다"));
        m_details->addWidget(summary);
    }
    if (m_projects.isLoading(m_platform))
        m_details->addWidget(
            new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::mini, host));
}

// The details follow the path on its line while the path shows whole; when a long path or a
// large text size would cut it they move under it, and come back once the line has room again.
void LibraryProjectBar::placeDetails() {
    const QMargins margins = m_rowColumn->contentsMargins();
    const int room = contentsRect().width() - margins.left() - margins.right();
    // Moving the details helps only a path that then fits its line whole, or whose name does
    // (the folder gives way by design and may stay shortened), and the path's field grows no
    // wider than its cap however much room the line gives.
    int overflow = 0;
    int nameOverflow = 0;
    bool cut = false;
    bool nameCut = false;
    for (const VeskLabel *label : m_path->findChildren<VeskLabel *>()) {
        if (!label->isVisible() || !label->isCut())
            continue;
        const int missing = std::max(0, label->sizeHint().width() - label->width());
        cut = true;
        overflow += missing;
        if (label->sizePolicy().horizontalPolicy() != QSizePolicy::Ignored) {
            nameCut = true;
            nameOverflow += missing;
        }
    }
    const QWidget *field = m_path->pathArea();
    const int alone = room - m_line->itemAt(0)->sizeHint().width() - m_line->spacing();
    const auto helps = [&](int missing) {
        return field->width() + missing <= field->maximumWidth() && m_path->width() + missing <= alone;
    };
    bool wrap = m_wrapped;
    if (!m_wrapped && ((cut && helps(overflow)) || (nameCut && helps(nameOverflow)))) {
        wrap = true;
        m_wrapRoom = room;
    } else if (m_wrapped && room >= m_wrapRoom + m_detailsHost->sizeHint().width() + m_line->spacing()) {
        wrap = false;
    }
    if (wrap == m_wrapped)
        return;
    m_wrapped = wrap;
    if (wrap) {
        m_line->removeWidget(m_detailsHost);
        m_rowColumn->addWidget(m_detailsHost, 0, Qt::AlignLeft);
    } else {
        m_rowColumn->removeWidget(m_detailsHost);
        m_line->addWidget(m_detailsHost);
    }
}

bool LibraryProjectBar::eventFilter(QObject *watched, QEvent *event) {
    // A path text learns its width in the middle of its line's layout pass: moving the details out
    // of that line there would pull an item from under the pass, and the widths read would be half
    // old, half new. The placement waits until the pass is over, once for all the texts.
    if (event->type() == QEvent::Resize && !m_placementAsked) {
        m_placementAsked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_placementAsked = false;
                placeDetails();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void LibraryProjectBar::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeDetails();
}

void LibraryProjectBar::choose() {
    const QString start = m_platform == AppPlatform::ios ? m_target.projectFolderPath : m_target.gradleRootPath;
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("프로젝트 폴더 선택"), start);
    if (!chosen.isEmpty())
        m_projects.open(m_platform, chosen);
}
