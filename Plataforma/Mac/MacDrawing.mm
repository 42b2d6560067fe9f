#include "Plataforma/Mac/MacDrawing.h"

#include <algorithm>

#include "Plataforma/Mac/Conversions.h"

namespace plataforma::mac {

namespace {

CGLineCap toCGLineCap(LineCap cap) {
    switch (cap) {
        case LineCap::butt:
            return kCGLineCapButt;
        case LineCap::round:
            return kCGLineCapRound;
        case LineCap::square:
            return kCGLineCapSquare;
    }
    return kCGLineCapButt;
}

CGLineJoin toCGLineJoin(LineJoin join) {
    switch (join) {
        case LineJoin::miter:
            return kCGLineJoinMiter;
        case LineJoin::round:
            return kCGLineJoinRound;
        case LineJoin::bevel:
            return kCGLineJoinBevel;
    }
    return kCGLineJoinMiter;
}

// The document's first page, retained with its document (the caller releases the document).
CGPDFDocumentRef createPDFDocument(const Data& document) {
    if (document.empty()) return nullptr;
    CFDataRef bytes =
        CFDataCreate(kCFAllocatorDefault, document.data(), static_cast<CFIndex>(document.size()));
    if (!bytes) return nullptr;
    CGDataProviderRef provider = CGDataProviderCreateWithCFData(bytes);
    CFRelease(bytes);
    if (!provider) return nullptr;
    CGPDFDocumentRef pdf = CGPDFDocumentCreateWithProvider(provider);
    CGDataProviderRelease(provider);
    if (pdf && CGPDFDocumentGetNumberOfPages(pdf) < 1) {
        CGPDFDocumentRelease(pdf);
        return nullptr;
    }
    return pdf;
}

}  // namespace

void MacGraphicsContext::saveGState() { CGContextSaveGState(context_); }

void MacGraphicsContext::restoreGState() { CGContextRestoreGState(context_); }

void MacGraphicsContext::setFillColor(Color color) {
    CGColorRef c = createCGColor(color);
    CGContextSetFillColorWithColor(context_, c);
    CGColorRelease(c);
}

void MacGraphicsContext::setStrokeColor(Color color) {
    CGColorRef c = createCGColor(color);
    CGContextSetStrokeColorWithColor(context_, c);
    CGColorRelease(c);
}

void MacGraphicsContext::setShadow(const Shadow& shadow) {
    // Core Graphics measures a shadow's offset in the base space (y up), as NSShadow does, whatever
    // the context's flip.
    CGColorRef c = createCGColor(shadow.color);
    CGContextSetShadowWithColor(context_, toCGSize(shadow.offset), shadow.blurRadius, c);
    CGColorRelease(c);
}

void MacGraphicsContext::fill(const Path& path) {
    CGPathRef p = createCGPath(path);
    CGContextAddPath(context_, p);
    CGContextFillPath(context_);
    CGPathRelease(p);
}

void MacGraphicsContext::stroke(const Path& path, const StrokeStyle& style) {
    CGPathRef p = createCGPath(path);
    CGContextSaveGState(context_);
    CGContextSetLineWidth(context_, style.lineWidth);
    CGContextSetLineCap(context_, toCGLineCap(style.cap));
    CGContextSetLineJoin(context_, toCGLineJoin(style.join));
    CGContextSetMiterLimit(context_, style.miterLimit);
    CGContextAddPath(context_, p);
    CGContextStrokePath(context_);
    CGContextRestoreGState(context_);
    CGPathRelease(p);
}

void MacGraphicsContext::drawPDF(const Data& document, Rect into, CGFloat fraction) {
    CGPDFDocumentRef pdf = createPDFDocument(document);
    if (!pdf) return;
    CGPDFPageRef page = CGPDFDocumentGetPage(pdf, 1);
    const CGRect box = CGPDFPageGetBoxRect(page, kCGPDFMediaBox);
    if (box.size.width > 0 && box.size.height > 0 && into.width() > 0 && into.height() > 0) {
        CGContextSaveGState(context_);
        CGContextSetAlpha(context_, std::clamp<CGFloat>(fraction, 0, 1));
        // A page's own space is y up: in a flipped context it is turned upright within the rectangle.
        if (flipped_) {
            CGContextTranslateCTM(context_, into.minX(), into.maxY());
            CGContextScaleCTM(context_, 1, -1);
        } else {
            CGContextTranslateCTM(context_, into.minX(), into.minY());
        }
        CGContextScaleCTM(context_, into.width() / box.size.width, into.height() / box.size.height);
        CGContextTranslateCTM(context_, -box.origin.x, -box.origin.y);
        CGContextDrawPDFPage(context_, page);
        CGContextRestoreGState(context_);
    }
    CGPDFDocumentRelease(pdf);
}

CGPathRef createCGPath(const Path& path) {
    CGMutablePathRef p = CGPathCreateMutable();
    for (const auto& element : path.elements()) {
        if (auto* m = std::get_if<Path::MoveTo>(&element)) {
            CGPathMoveToPoint(p, nullptr, m->p.x, m->p.y);
        } else if (auto* l = std::get_if<Path::LineTo>(&element)) {
            if (CGPathIsEmpty(p)) {
                CGPathMoveToPoint(p, nullptr, l->p.x, l->p.y);
            } else {
                CGPathAddLineToPoint(p, nullptr, l->p.x, l->p.y);
            }
        } else if (auto* r = std::get_if<Path::RoundedRect>(&element)) {
            const CGFloat w = std::max<CGFloat>(r->rect.width(), 0);
            const CGFloat h = std::max<CGFloat>(r->rect.height(), 0);
            const CGFloat rx = std::clamp<CGFloat>(r->radiusX, 0, w / 2);
            const CGFloat ry = std::clamp<CGFloat>(r->radiusY, 0, h / 2);
            CGPathAddRoundedRect(p, nullptr, CGRectMake(r->rect.minX(), r->rect.minY(), w, h), rx, ry);
        } else if (auto* o = std::get_if<Path::Oval>(&element)) {
            CGPathAddEllipseInRect(p, nullptr, toCGRect(o->rect));
        } else if (std::holds_alternative<Path::Close>(element)) {
            if (!CGPathIsEmpty(p)) CGPathCloseSubpath(p);
        }
    }
    return p;
}

std::optional<Rect> pdfFirstPageBounds(const Data& document) {
    CGPDFDocumentRef pdf = createPDFDocument(document);
    if (!pdf) return std::nullopt;
    const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(pdf, 1), kCGPDFMediaBox);
    CGPDFDocumentRelease(pdf);
    return Rect::make(0, 0, box.size.width, box.size.height);
}

}  // namespace plataforma::mac
