#include "app/views/MainWindow.h"

#include <QLabel>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("main"));
    setWindowTitle(tr("Dovenrik"));
    resize(defaultWidth, defaultHeight);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *welcome = new QLabel(tr("프로젝트에서 스토어까지, 빌드를 시작하세요."), central);
    welcome->setAlignment(Qt::AlignCenter);
    welcome->setTextFormat(Qt::PlainText);
    QFont font = welcome->font();
    font.setPointSizeF(18);
    welcome->setFont(font);
    layout->addWidget(welcome);
    setCentralWidget(central);
}
