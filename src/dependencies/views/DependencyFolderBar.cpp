#include "dependencies/views/DependencyFolderBar.h"

#include "dependencies/DependencyController.h"
#include "dependencies/DependencyReadme.h"
#include "dependencies/views/VendorNotePane.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/WidgetBox.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

// The bar's texts are the library tab's.
struct DependencyFolderBarTexts {
    Q_DECLARE_TR_FUNCTIONS(DependencyListView)
};

} // namespace

DependencyFolderBar::DependencyFolderBar(DependencyController &controller, QWidget *parent)
    : QWidget(parent), m_controller(controller) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto *folder = new QWidget(this);
    auto *folderRow = WidgetBox::rowLayout(10, folder, {});
    m_name = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::ink, folder);
    m_name->setElide(Qt::ElideMiddle);
    m_readme = new VeskOutlineButton(DependencyFolderBarTexts::tr("README 만들기"), false, 26, folder);
    m_readme->setObjectName(QStringLiteral("readmeButton"));
    m_readme->setSymbol(QStringLiteral("doc.badge.plus"));
    folderRow->addWidget(m_name, 1);
    folderRow->addWidget(m_readme);
    column->addWidget(folder);
    m_summaryHost = new QWidget(this);
    WidgetBox::rowLayout(0, m_summaryHost, {});
    column->addWidget(m_summaryHost);
}

void DependencyFolderBar::showFolder(const std::optional<QString> &path, const QString &name,
                                     const QList<ProjectDependency> &shown) {
    setVisible(path.has_value());
    m_name->setText(path ? name : QString());
    LayoutEmptying::empty(m_summaryHost->layout(), LayoutEmptying::Disposal::now);
    if (!path)
        return;
    std::optional<VendorNote> note;
    for (const ProjectDependency &dependency : shown)
        if ((note = dependency.vendorNote))
            break;
    // The remote libraries have no folder to keep a note in.
    m_readme->setVisible(!path->isEmpty());
    // A README the scan could not read (too large, not a note) is still there: it is edited,
    // never offered as a new one.
    const bool unread = !note && m_controller.readme().folderHasReadme(*path).value_or(false);
    const bool hasReadme = note || unread;
    m_readme->setText(hasReadme ? DependencyFolderBarTexts::tr("README 편집") : DependencyFolderBarTexts::tr("README 만들기"));
    m_readme->setSymbol(hasReadme ? QStringLiteral("pencil") : QStringLiteral("doc.badge.plus"));
    QWidget *summary = VendorNotePane::folderReadmeSummary(*path, note, m_summaryHost, unread);
    m_summaryHost->layout()->addWidget(summary);
    summary->show();
}
