// A dialog that a test does not answer fails that test and is closed: it does
// not hold the test inside its exec().

#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "box_watcher.h"

namespace {

TEST(ModalWatch, RejectsADialogThatNoAnswerIsGivenFor)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ModalWatch watch;
            QDialog dialog;
            dialog.setWindowTitle("Unexpected");
            EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        },
        "the modal QDialog \"Unexpected\" has no answer in this test: rejected");
}

TEST(ModalWatch, RejectsABoxThatItsAnswerLeavesOpen)
{
    EXPECT_NONFATAL_FAILURE(
        {
            BoxWatcher watch;
            QMessageBox question(QMessageBox::Question, "Save", "Replace it?", QMessageBox::Yes | QMessageBox::No);
            question.exec();
            EXPECT_EQ(watch.texts(), QStringList{"Replace it?"});
        },
        "the modal QMessageBox \"Replace it?\" stayed open after its answer: rejected");
}

}  // namespace
