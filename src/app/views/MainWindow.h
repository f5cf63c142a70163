#pragma once

#include <QMainWindow>

// The main window "main": titled with the product name, 1280×860 when first opened.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int defaultWidth = 1280;
    static constexpr int defaultHeight = 860;

    explicit MainWindow(QWidget *parent = nullptr);
};
