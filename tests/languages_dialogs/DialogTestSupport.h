#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// The child of `parent` named `name`, failing the test when there is none.
template <class Widget>
Widget* Child(const QWidget& parent, const char* name)
{
    Widget* child = parent.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << "no " << name;
    return child;
}

inline void Click(const QWidget& parent, const char* name)
{
    if (auto* button = Child<QAbstractButton>(parent, name))
        button->click();
}

inline void Type(const QWidget& parent, const char* name, const std::string& text)
{
    if (auto* edit = Child<QLineEdit>(parent, name))
        edit->setText(QString::fromLatin1(text.c_str()));
}
