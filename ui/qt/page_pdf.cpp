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
        // The page's own margins; Qt's rich text reads no @page rule.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(14, 12, 14, 12),
                                         QPageLayout::Millimeter));
        writer.setCreator(QStringLiteral("Quivo"));
        QTextDocument document;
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
