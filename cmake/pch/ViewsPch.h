// The engine's precompiled headers plus the widget and painting classes most screens use.
#pragma once

#include "CorePch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRectF>
#include <QTransform>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWidget>
