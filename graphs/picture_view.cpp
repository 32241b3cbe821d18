#include "graphs/picture_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace {

struct FileType {
    QString filter;
    QString suffix;
};

const std::array<FileType, 3> kFileTypes{{{QStringLiteral("PNG image (*.png)"), QStringLiteral("png")},
                                          {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg")},
                                          {QStringLiteral("PDF document (*.pdf)"), QStringLiteral("pdf")}}};

QString SuffixOfFilter(const QString& filter)
{
    for (const FileType& type : kFileTypes) {
        if (type.filter == filter)
            return type.suffix;
    }
    return kFileTypes.front().suffix;
}

bool IsKnownSuffix(const QString& suffix)
{
    return std::any_of(kFileTypes.begin(), kFileTypes.end(), [&](const FileType& t) { return t.suffix == suffix; });
}

// The folder a picture was last saved in during this run; nothing is kept
// between runs.
QString& LastPictureFolder()
{
    static QString folder;
    return folder;
}

QString StartFolder()
{
    if (QFileInfo(LastPictureFolder()).isDir())
        return LastPictureFolder();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    auto* save = new QAction(QStringLiteral("Save picture as..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &PictureView::savePictureAs);
    addAction(save);

    auto* copy = new QAction(QStringLiteral("Copy picture"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &PictureView::copyPicture);
    addAction(copy);

    setContextMenuPolicy(Qt::ActionsContextMenu);
    // A reader reaches the picture, and the menu key opens its menu.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setPicture(const CanvasPicture& picture)
{
    picture_ = picture;
    setAccessibleName(picture_.name);
    setAccessibleDescription(picture_.description);
    image_ = {};
    update();
}

void PictureView::setScale(double scale)
{
    scale_ = scale;
    update();
}

const QImage& PictureView::picture() const
{
    if (picture_.draw &&
        (image_.isNull() || imageScale_ != scale_ || image_.devicePixelRatio() != devicePixelRatioF())) {
        image_ = RenderImage(picture_, devicePixelRatioF(), scale_);
        imageScale_ = scale_;
    }
    return image_;
}

void PictureView::savePictureAs()
{
    QFileDialog dialog(this, QStringLiteral("Save picture as"), StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const FileType& type : kFileTypes)
        filters.append(type.filter);
    dialog.setNameFilters(filters);
    // Added inside the dialog, so that its question before overwriting sees the real name.
    dialog.setDefaultSuffix(kFileTypes.front().suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOfFilter(filter)); });
    dialog.selectFile(picture_.fileStem + QLatin1Char('.') + kFileTypes.front().suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;

    const QString path = dialog.selectedFiles().constFirst();
    LastPictureFolder() = QFileInfo(path).absolutePath();
    const QString error = writePicture(path, SuffixOfFilter(dialog.selectedNameFilter()));
    if (!error.isEmpty()) {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            QStringLiteral("The picture could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), error));
    }
}

// Written to a temporary file beside the target and renamed over it at the
// end, so that a failure leaves nothing behind.
QString PictureView::writePicture(const QString& path, const QString& fallbackSuffix) const
{
    const QString typed = QFileInfo(path).suffix().toLower();
    const QString suffix = IsKnownSuffix(typed) ? typed : fallbackSuffix;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (suffix == QLatin1String("svg"))
        file.write(RenderSvg(picture_));
    else if (suffix == QLatin1String("pdf"))
        WritePdf(picture_, file);
    else if (!picture().save(&file, "PNG"))
        file.cancelWriting();
    if (!file.commit())
        return file.errorString();
    return {};
}

void PictureView::copyPicture() const
{
    auto* both = new QMimeData;
    both->setImageData(picture());
    both->setData(QStringLiteral("image/svg+xml"), RenderSvg(picture_));
    QApplication::clipboard()->setMimeData(both);
}

// Paint requests come merged, so a window being resized renders once per
// size it is shown at.
void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawImage(0, 0, picture());
}
