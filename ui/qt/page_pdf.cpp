// A page of HTML printed to PDF by Qt's own PDF writer.
#include "ui/qt/page_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace quivo::ui {

std::optional<std::string> PrintPageToPdf(const std::string& html)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return std::nullopt;
    {
        QPdfWriter writer(&buffer);
        // The page's own margins, less at the top and bottom than the page's @page rule asks,
        // which Qt's rich text does not read: its tables take more height than a browser's, and
        // a normal job stays on one sheet.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(14, 8, 14, 8),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("Quivo"));
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setHtml(QString::fromStdString(html));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        // Laid out in the writer's own units and given its page size, the document is printed
        // as laid out within the writer's margins; without one, Qt adds margins of 2 cm and
        // page numbers of its own.
        document.documentLayout()->setPaintDevice(&writer);
        document.setPageSize(QSizeF(writer.width(), writer.height()));
        document.print(&writer);
    }
    if (bytes.isEmpty())
        return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quivo::ui
