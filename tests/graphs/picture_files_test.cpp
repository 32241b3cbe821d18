// The pictures as files and on the clipboard: PNG, SVG and PDF, through the
// picture view of a graph window and its save dialog.

#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A graph window with the start-up picture, in a home folder of its own.
class SavingPictures : public testing::Test {
protected:
    SavingPictures()
    {
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        form.Image1->setPicture(StartUpCumulative());
    }
    ~SavingPictures() override
    {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }

    // Runs `answer` on the modal window of type W once it shows, polling with
    // `poll`, which ends the watch when it goes.
    template <class W, class Answer> static void WhenShown(QTimer& poll, Answer answer)
    {
        QObject::connect(&poll, &QTimer::timeout, [&poll, answer] {
            if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
                poll.stop();
                answer(window);
            }
        });
        poll.start(10);
    }

    // "Save picture as...": what the dialog offered, then `name` typed in it
    // under `filter`, and the text of a message box if one followed.
    struct Offer {
        QString folder;
        QString name;
        QString defaultSuffix;
        QString message;
    };
    Offer save(const QString& name, const QString& filter = {})
    {
        Offer offer;
        QTimer dialogWatch;
        QTimer messageWatch;
        WhenShown<QMessageBox>(messageWatch, [&](QMessageBox* box) {
            offer.message = box->text();
            box->accept();
        });
        WhenShown<QFileDialog>(dialogWatch, [&](QFileDialog* dialog) {
            offer.folder = dialog->directory().absolutePath();
            offer.name = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            offer.defaultSuffix = dialog->defaultSuffix();
            if (!filter.isEmpty()) {
                // As a user picks it: the file type box's activation signals.
                auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
                types->setCurrentIndex(types->findText(filter));
                emit types->activated(types->currentIndex());
                emit types->textActivated(types->currentText());
            }
            dialog->selectFile(name);
            static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, which checks the name
        });
        saveAction()->trigger();
        return offer;
    }

    QAction* saveAction() const { return form.Image1->actions().at(0); }

    QTemporaryDir home;
    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    TForm4 form;
};

TEST_F(SavingPictures, DialogOffersTheFiguresOfTheDrawingInTheHomeFolder)
{
    const Offer offer = save(home.filePath("first"));
    EXPECT_EQ(offer.folder, home.path()) << "no Pictures folder: home";
    EXPECT_EQ(offer.name, "t-cumulative-df10-t1_81.png");
    EXPECT_EQ(offer.defaultSuffix, "png");
    EXPECT_EQ(offer.message, "");
    const QImage saved(home.filePath("first.png"));
    EXPECT_EQ(saved.size(), QSize(481, 321)) << "the suffix added inside the dialog";
    EXPECT_EQ(saved.dotsPerMeterX(), 3780) << "96 dpi";
}

TEST_F(SavingPictures, DialogStartsInPicturesThenWhereThePictureWentLast)
{
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
    ASSERT_TRUE(QDir(home.path()).mkpath("reports"));
    EXPECT_EQ(save(home.filePath("reports/graph")).folder, home.filePath("Pictures"));
    EXPECT_EQ(save(home.filePath("reports/graph2")).folder, home.filePath("reports"));
}

TEST_F(SavingPictures, FileTypeFollowsTheFilterOrTheTypedSuffix)
{
    save(home.filePath("by-filter"), "SVG drawing (*.svg)");
    EXPECT_TRUE(QSvgRenderer(home.filePath("by-filter.svg")).isValid()) << "the chosen filter's suffix added";

    save(home.filePath("typed.pdf"));
    QFile pdf(home.filePath("typed.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

TEST_F(SavingPictures, UnwritablePathGivesAMessageAndLeavesNothing)
{
    // Even root cannot create a file inside a regular file.
    QFile blocker(home.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = home.filePath("not-a-folder/graph.png");
    const QString error = form.Image1->writePicture(path, "png");
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"not-a-folder"})
        << "nothing left behind";
    EXPECT_EQ(blocker.size(), 0);

    EXPECT_EQ(save(path).message, "The picture could not be saved as " + path + ":\n" + error);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(SavingPictures, CopyPutsTheShownImageAndTheSvgOnTheClipboard)
{
    form.Image1->actions().at(1)->trigger();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32), form.Image1->picture());
    EXPECT_TRUE(QSvgRenderer(data->data("image/svg+xml")).isValid());
}

}  // namespace
