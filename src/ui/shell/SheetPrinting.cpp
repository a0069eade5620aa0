// SPDX-FileCopyrightText: 2026 The Tabulark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/SheetPrinting.h"

#include "ui/sheet/SheetPage.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace tabulark {

bool printSheetPage(QPagedPaintDevice& device, const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                    const ImageSurface& sheetGraphPicture) {
  // A page of its own, never shown, so that printing does not depend on the window.
  SheetPage page(sheet, sheetTablePicture, sheetGraphPicture);
  page.ensurePolished();

  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = std::min(static_cast<double>(device.width()) / page.width(),
                                static_cast<double>(device.height()) / page.height());
  // Across the middle of the paper, from the top of the printable area.
  painter.translate((device.width() - page.width() * scale) / 2.0, 0.0);
  painter.scale(scale, scale);
  page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return painter.end();  // ends the document: the page goes out
}

bool saveSheetAsPdf(const QString& path, const PrintSheetModel& sheet, const ImageSurface& sheetTablePicture,
                    const ImageSurface& sheetGraphPicture) {
  // Written as a new file beside the chosen one, which then takes its name (as writePng).
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QPdfWriter writer(&file);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    writer.setResolution(600);
    writer.setTitle(QStringLiteral("印刷"));
    writer.setCreator(QStringLiteral("Tabulark"));
    if (!printSheetPage(writer, sheet, sheetTablePicture, sheetGraphPicture)) {
      file.cancelWriting();
      return false;
    }
  }
  return file.commit();
}

QWidget* shownSheetWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->isVisible() && window->findChild<SheetPage*>(QString(), Qt::FindDirectChildrenOnly) != nullptr)
      return window;
  return nullptr;
}

QString proposedPdfPath(const QString& folder) {
  const QDir dir(folder);
  QString path = dir.filePath(QStringLiteral("印刷.pdf"));
  for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n) path = dir.filePath(QStringLiteral("印刷 (%1).pdf").arg(n));
  return path;
}

}  // namespace tabulark
