#include "graphs/picture_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>

PictureView::PictureView(const QString& suggestedFileName, QWidget* parent)
    : QWidget(parent), suggestedFileName_(suggestedFileName)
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
}

void PictureView::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureView::savePictureAs()
{
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save picture as"), QDir::home().filePath(suggestedFileName_),
                                     QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!picture_.save(path, "PNG")) {
        QMessageBox::warning(
            this, QApplication::applicationName(),
            QStringLiteral("The picture could not be saved as %1.").arg(QDir::toNativeSeparators(path)));
    }
}

void PictureView::copyPicture() const
{
    QApplication::clipboard()->setImage(picture_);
}

void PictureView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).drawImage(0, 0, picture_);
}
