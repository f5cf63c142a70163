// Everything the screens use plus the test frameworks, shared by every test executable.
#pragma once

#include "ViewsPch.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>
