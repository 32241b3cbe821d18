// The pictures as files and on the clipboard: PNG, SVG and PDF, through the
// picture view of a graph window and its save dialog, with room on the disk
// and without.

#include "graphs/graph_window.h"
#include "graphs/picture_view.h"
#include "tests/graphs/drawing/start_up_pictures.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "box_watcher.h"
#include "file_checks.h"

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

    // "Save picture as...": what the dialog offered, then, as a user does,
    // the file type chosen when `filter` is given, `name` typed and Save
    // pressed; the texts of the message boxes that followed.
    struct Offer {
        QString folder;
        QString name;
        QString defaultSuffix;
        QStringList messages;
    };
    Offer save(const QString& name, const QString& filter = {})
    {
        Offer offer;
        BoxWatcher watch;
        watch.answer<QFileDialog>([&](QFileDialog* dialog) {
            // The dialog's name field follows the typing only while it has the focus.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << "the save dialog never became active";
            auto* nameField = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(nameField && nameField->hasFocus()) << "the focus is not in the name field";
            offer.folder = dialog->directory().absolutePath();
            offer.name = nameField->text();
            offer.defaultSuffix = dialog->defaultSuffix();
            if (!filter.isEmpty())
                ChooseFileType(dialog, filter);
            QTest::keyClick(nameField, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(nameField, name);
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
        });
        saveAction()->trigger();
        offer.messages = watch.texts();
        return offer;
    }

    // With the arrow keys in the file type box, which activates each type it passes.
    static void ChooseFileType(QFileDialog* dialog, const QString& filter)
    {
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        const int wanted = types->findText(filter);
        for (int step = 0; step < types->count() && types->currentIndex() != wanted; ++step)
            QTest::keyClick(types, wanted > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(types->currentText(), filter) << "the file type could not be chosen";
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
    EXPECT_EQ(offer.messages, QStringList{});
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

    EXPECT_EQ(save(path).messages, QStringList{"The picture could not be saved as " + path + ":\n" + error});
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

// A file type, and how a reader tells that a file holds a whole picture of
// that type; `shown` is the picture as the view shows it.
struct FileType {
    const char* suffix;
    bool (*isWhole)(const QString& path, const QImage& shown);
};

const FileType kFileTypes[] = {
    {"png", [](const QString& path,
               const QImage& shown) { return QImage(path).convertToFormat(QImage::Format_RGB32) == shown; }},
    {"svg", [](const QString& path, const QImage&) { return QSvgRenderer(path).viewBox() == QRect(0, 0, 481, 321); }},
    {"pdf",
     [](const QString& path, const QImage&) {
         QFile file(path);
         const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
         return pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF");
     }},
};

void PrintTo(const FileType& type, std::ostream* out)
{
    *out << type.suffix;
}

// Each file type saved into a folder of its own, over an older file of the
// same name or to a new name.
class WritingFiles : public SavingPictures, public testing::WithParamInterface<std::tuple<FileType, bool>> {
protected:
    WritingFiles()
    {
        EXPECT_TRUE(folder.mkpath("."));
        if (overAnOlderFile) {
            QFile older(path);
            EXPECT_TRUE(older.open(QIODevice::WriteOnly) &&
                        older.write(kOlderFile.c_str()) == qint64(kOlderFile.size()));
        }
    }

    std::string bytesAtPath() const { return FileBytes(path); }

    const std::string kOlderFile = "an older picture, to be kept byte for byte";
    const FileType type = std::get<0>(GetParam());
    const bool overAnOlderFile = std::get<1>(GetParam());
    const QDir folder{home.filePath("reports")};
    const QString name = QStringLiteral("graph.") + type.suffix;
    const QString path = folder.filePath(name);
};

TEST_P(WritingFiles, WithRoomWritesTheWholePicture)
{
    EXPECT_EQ(form.Image1->writePicture(path, type.suffix).toStdString(), "");
    EXPECT_EQ(NamesIn(folder), name.toStdString()) << "no temporary file left";
    EXPECT_TRUE(type.isWhole(path, form.Image1->picture()));
    EXPECT_GT(bytesAtPath().size(), kNearlyFull) << "a nearly full disk stops it";
}

TEST_P(WritingFiles, OnAFullDiskSaysWhyAndChangesNothing)
{
    if (RanInAChildProcess())
        return;
    for (const auto& [room, what] : {std::pair{rlim_t{0}, "full: the first write fails"},
                                     std::pair{kNearlyFull, "nearly full: a short write, then a failing one"}}) {
        SCOPED_TRACE(what);
        QString error;
        {
            FileSizeLimit limit(room);
            error = form.Image1->writePicture(path, type.suffix);
        }
        EXPECT_EQ(error.toStdString(), "File too large") << "the system's own words";
        EXPECT_EQ(NamesIn(folder), overAnOlderFile ? name.toStdString() : "") << "no temporary file left";
        if (overAnOlderFile) {
            EXPECT_EQ(bytesAtPath(), kOlderFile);
        }
    }
}

std::string RowName(const testing::TestParamInfo<WritingFiles::ParamType>& row)
{
    return std::string(std::get<0>(row.param).suffix) +
           (std::get<1>(row.param) ? "_over_an_older_file" : "_to_a_new_name");
}

INSTANTIATE_TEST_SUITE_P(TypesAndTargets, WritingFiles,
                         testing::Combine(testing::ValuesIn(kFileTypes), testing::Bool()), RowName);

// The box names the file and the system's reason, and the next dialog opens
// where it would have opened before, not in the folder of the failed save.
TEST_F(SavingPictures, FailedSaveSaysWhyAndKeepsTheFolderForTheNextDialog)
{
    if (RanInAChildProcess())
        return;
    ASSERT_TRUE(QDir(home.path()).mkpath("reports"));
    const QString path = home.filePath("reports/graph.png");
    QStringList messages;
    {
        FileSizeLimit limit(kNearlyFull);
        messages = save(home.filePath("reports/graph")).messages;
    }
    EXPECT_EQ(messages.join("|").toStdString(),
              "The picture could not be saved as " + path.toStdString() + ":\nFile too large");
    EXPECT_EQ(NamesIn(QDir(home.filePath("reports"))), "") << "nothing left behind";
    EXPECT_EQ(save(home.filePath("after")).folder.toStdString(), home.path().toStdString())
        << "where the dialog opens next";
}

// A user who wants a large picture enlarges the window first; the vector
// pictures keep the designed size.
TEST_F(SavingPictures, PngAndCopyHaveTheShownSizeAfterAResize)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << "the window was never shown";
    form.resize(1020, 698);

    ASSERT_EQ(form.Image1->writePicture(home.filePath("large.png"), "png"), "");
    const QImage png(home.filePath("large.png"));
    EXPECT_EQ(png.size(), QSize(962, 642));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), form.Image1->picture());
    EXPECT_EQ(png.dotsPerMeterX(), 3780) << "96 dpi: shown at the screen's resolution";

    form.Image1->actions().at(1)->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(962, 642));

    ASSERT_EQ(form.Image1->writePicture(home.filePath("large.svg"), "png"), "");
    EXPECT_EQ(QSvgRenderer(home.filePath("large.svg")).viewBox(), QRect(0, 0, 481, 321));
}

// The trace lies over the picture, never in it: saved and copied pictures are
// those of a picture never traced, PNG, SVG and the clipboard's image alike.
TEST_F(SavingPictures, LeaveTheTraceOut)
{
    PictureView* view = form.Image1;
    const QImage untraced = view->picture();
    QTest::keyClick(view, Qt::Key_End);
    ASSERT_TRUE(view->traceHundredths()) << "the trace shows";
    ASSERT_NE(view->grab().toImage().convertToFormat(QImage::Format_RGB32), untraced) << "and is seen";

    ASSERT_EQ(view->writePicture(home.filePath("traced.png"), "png"), "");
    EXPECT_EQ(QImage(home.filePath("traced.png")).convertToFormat(QImage::Format_RGB32), untraced);
    ASSERT_EQ(view->writePicture(home.filePath("traced.svg"), "png"), "");
    QFile svg(home.filePath("traced.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(svg.readAll(), RenderSvg(StartUpCumulative()));
    view->copyPicture();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), untraced);
    EXPECT_EQ(QApplication::clipboard()->mimeData()->data("image/svg+xml"), RenderSvg(StartUpCumulative()));
}

}  // namespace
