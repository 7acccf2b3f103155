~ The parser programs offered by the xgettext command manager: for each, the source languages
~ it knows (LanguageList: the names its --language option takes), and per language its file
~ extensions (the first one with its dot names the language) and its usual keywords.
Parser
  Name = xgettext
  LanguageList
    C
    C++
    ObjectiveC
    PO
    Python
    Lisp
    EmacsLisp
    librep
    Scheme
    Smalltalk
    Java
    JavaProperties
    C#
    awk
    YCP
    Tcl
    Perl
    PHP
    GCC-source
    NXStringTable
    RST
    RSJ
    Glade
    Lua
    JavaScript
    Vala
    Desktop
    Shell
  Languages
    Language = C
      Extensions
        .c
        .h
      Keywords
        _
        N_
        gettext
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        dcngettext:2,3
        gettext_noop
        pgettext:1c,2
        dpgettext:2c,3
        dcpgettext:2c,3
        npgettext:1c,2,3
        dnpgettext:2c,3,4
        dcnpgettext:2c,3,4
    Language = C++
      Extensions
        .cpp
        .cc
        .cxx
        .c++
        .hpp
        .hh
        .hxx
        .h++
      Keywords
        _
        N_
        gettext
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        dcngettext:2,3
        gettext_noop
        pgettext:1c,2
        dpgettext:2c,3
        dcpgettext:2c,3
        npgettext:1c,2,3
        dnpgettext:2c,3,4
        dcnpgettext:2c,3,4
        tr
        translate:2
        translate:2,3c
    Language = ObjectiveC
      Extensions
        .m
        .mm
      Keywords
        _
        N_
        gettext
        ngettext:1,2
        pgettext:1c,2
        NSLocalizedString
    Language = Python
      Extensions
        .py
      Keywords
        _
        N_
        gettext
        ugettext
        dgettext:2
        ngettext:1,2
        ungettext:1,2
        dngettext:2,3
        pgettext:1c,2
        npgettext:1c,2,3
    Language = Shell
      Extensions
        .sh
        .bash
      Keywords
        gettext
        ngettext:1,2
        eval_gettext
        eval_ngettext:1,2
        eval_pgettext:1c,2
        eval_npgettext:1c,2,3
    Language = PHP
      Extensions
        .php
        .php3
        .php4
        .phtml
      Keywords
        _
        gettext
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        dcngettext:2,3
        pgettext:1c,2
        npgettext:1c,2,3
    Language = Perl
      Extensions
        .pl
        .pm
        .perl
        .cgi
      Keywords
        gettext
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        dcngettext:2,3
        pgettext:1c,2
        npgettext:1c,2,3
        __
        __x
        __n:1,2
        __nx:1,2
        __xn:1,2
        N__
    Language = Java
      Extensions
        .java
      Keywords
        GettextResource.gettext:2
        GettextResource.ngettext:2,3
        GettextResource.pgettext:2c,3
        GettextResource.npgettext:2c,3,4
        gettext
        ngettext:1,2
        pgettext:1c,2
        npgettext:1c,2,3
        getString
        tr
        trc:1c,2
        trn:1,2
        trnc:1c,2,3
    Language = JavaScript
      Extensions
        .js
        .mjs
      Keywords
        _
        gettext
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        pgettext:1c,2
        dpgettext:2c,3
    Language = C#
      Extensions
        .cs
      Keywords
        GetString
        GetPluralString:1,2
        GetParticularString:1c,2
        GetParticularPluralString:1c,2,3
    Language = Vala
      Extensions
        .vala
        .vapi
      Keywords
        _
        Q_
        N_
        NC_:1c,2
        dgettext:2
        dcgettext:2
        ngettext:1,2
        dngettext:2,3
        dpgettext:2c,3
        dpgettext2:2c,3
    Language = Lua
      Extensions
        .lua
      Keywords
        _
        gettext.gettext
        gettext.dgettext:2
        gettext.dcgettext:2
        gettext.ngettext:1,2
        gettext.dngettext:2,3
        gettext.dcngettext:2,3
    Language = Tcl
      Extensions
        .tcl
      Keywords
        ::msgcat::mc
    Language = Glade
      Extensions
        .glade
        .ui
    Language = Desktop
      Extensions
        .desktop
      Keywords
        Name
        GenericName
        Comment
        Keywords
    Language = awk
      Extensions
        .awk
      Keywords
        dcgettext
        dcngettext:1,2
    Language = Scheme
      Extensions
        .scm
      Keywords
        gettext
        _
        ngettext:1,2
    Language = EmacsLisp
      Extensions
        .el
      Keywords
        _
    Language = Lisp
      Extensions
        .lisp
        .lsp
      Keywords
        gettext
        ngettext:1,2
        gettext-noop
    Language = Smalltalk
      Extensions
        .st
      Keywords
        NLS
    Language = YCP
      Extensions
        .ycp
      Keywords
        _
    Language = JavaProperties
      Extensions
        .properties
    Language = PO
      Extensions
        .po
        .pot
    Language = RST
      Extensions
        .rst
