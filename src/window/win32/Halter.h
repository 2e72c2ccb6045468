// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <oleauto.h>

#include <utility>

namespace orva {
namespace win32 {

// What Windows hands out in pairs, given back at the end of a scope: a device context's state, an object selected
// into it, a GDI object made, a COM interface and a BSTR.

// A device context's state (its font, colours, background mode, ...), saved now and restored as it was.
class DcStand {
public:
    explicit DcStand(HDC dc) : dc_(dc), stand_(SaveDC(dc)) {}
    ~DcStand() {
        if (stand_ != 0) RestoreDC(dc_, stand_);
    }
    DcStand(const DcStand&) = delete;
    DcStand& operator=(const DcStand&) = delete;

private:
    HDC dc_;
    int stand_;
};

// An object (a font, say) selected into a device context; the one it replaced selected again.
class Auswahl {
public:
    Auswahl(HDC dc, HGDIOBJ objekt) : dc_(dc), vorher_(SelectObject(dc, objekt)) {}
    ~Auswahl() {
        if (vorher_ && vorher_ != HGDI_ERROR) SelectObject(dc_, vorher_);
    }
    Auswahl(const Auswahl&) = delete;
    Auswahl& operator=(const Auswahl&) = delete;

private:
    HDC dc_;
    HGDIOBJ vorher_;
};

// A GDI object made here (a font, say), deleted at the end; selected into a context, it is selected out first
// (an Auswahl made after it ends before it).
template <typename Objekt>
class GdiObjekt {
public:
    explicit GdiObjekt(Objekt objekt) : objekt_(objekt) {}
    ~GdiObjekt() {
        if (objekt_) DeleteObject(objekt_);
    }
    GdiObjekt(const GdiObjekt&) = delete;
    GdiObjekt& operator=(const GdiObjekt&) = delete;

    Objekt get() const noexcept { return objekt_; }

private:
    Objekt objekt_;
};

// A COM interface with one reference of its own, released at the end.
template <typename Schnittstelle>
class ComZeiger {
public:
    ComZeiger() = default;
    // Takes over the reference `zeiger` carries.
    explicit ComZeiger(Schnittstelle* zeiger) noexcept : zeiger_(zeiger) {}
    ~ComZeiger() { gibFrei(); }
    ComZeiger(ComZeiger&& anderer) noexcept : zeiger_(std::exchange(anderer.zeiger_, nullptr)) {}
    ComZeiger& operator=(ComZeiger&& anderer) noexcept {
        if (this != &anderer) {
            gibFrei();
            zeiger_ = std::exchange(anderer.zeiger_, nullptr);
        }
        return *this;
    }
    ComZeiger(const ComZeiger&) = delete;
    ComZeiger& operator=(const ComZeiger&) = delete;

    Schnittstelle* get() const noexcept { return zeiger_; }
    Schnittstelle* operator->() const noexcept { return zeiger_; }
    explicit operator bool() const noexcept { return zeiger_ != nullptr; }
    // Where a function puts the interface it hands out; what was held before is released.
    Schnittstelle** ziel() noexcept {
        gibFrei();
        return &zeiger_;
    }
    void gibFrei() noexcept {
        if (zeiger_) std::exchange(zeiger_, nullptr)->Release();
    }

private:
    Schnittstelle* zeiger_ = nullptr;
};

// A BSTR made here, freed at the end with the SysFreeString given: oleaut32 is loaded at run time, not imported.
class Bstr {
public:
    using Freigabe = void(WINAPI*)(BSTR);
    Bstr(BSTR text, Freigabe freigabe) noexcept : text_(text), freigabe_(freigabe) {}
    ~Bstr() {
        if (text_ && freigabe_) freigabe_(text_);
    }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR get() const noexcept { return text_; }
    explicit operator bool() const noexcept { return text_ != nullptr; }

private:
    BSTR text_;
    Freigabe freigabe_;
};

}  // namespace win32
}  // namespace orva
