// The graphs' sound keys as the picture names them: H and A in its
// description and its context menu, and the audio trace's state at the start
// of its description, which a screen reader speaks when it changes. Here no
// player is given: the keys then play nothing and change nothing else.

#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SoundKeys : public testing::Test {
protected:
    void SetUp() override { form.Image1->setPicture(StartUpDensity()); }

    QString description() const { return form.Image1->accessibleDescription(); }

    TForm5 form;
};

TEST_F(SoundKeys, TheDescriptionAndTheMenuNameThem)
{
    EXPECT_TRUE(description().endsWith("; H plays the curve as sound, A turns the audio trace on and off"))
        << description().toStdString();
    QStringList menu;
    for (const QAction* action : form.Image1->actions())
        menu.append(action->text() + QLatin1Char('=') + action->shortcut().toString());
    EXPECT_TRUE(menu.contains("Play the curve as sound=H")) << menu.join(", ").toStdString();
    EXPECT_TRUE(menu.contains("Audio trace=A")) << menu.join(", ").toStdString();
}

TEST_F(SoundKeys, TheAudioTraceStateLeadsTheDescriptionOnceSet)
{
    const QString plain = description();
    EXPECT_FALSE(plain.contains("Audio trace")) << "off at start, and not said before it is set";

    form.Image1->setAudioTrace(true);
    EXPECT_EQ(description(), "Audio trace on; " + plain);
    form.Image1->setPicture(StartUpDensity());
    EXPECT_EQ(description(), "Audio trace on; " + plain) << "a new picture keeps it on";
    form.Image1->setAudioTrace(false);
    EXPECT_EQ(description(), "Audio trace off; " + plain);
    EXPECT_FALSE(form.Image1->audioTrace());
}

TEST_F(SoundKeys, WithoutAPlayerTheTraceMovesAsBefore)
{
    form.Image1->setAudioTrace(true);
    form.Image1->playOrStopSweep();
    QTest::keyClick(form.Image1, Qt::Key_Right);
    EXPECT_EQ(form.Image1->traceHundredths(), -180);
}

}  // namespace
