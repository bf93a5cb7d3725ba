object Cashreg: TCashreg
  Left = 192
  Top = 120
  Width = 583
  Height = 604
  Caption = 'Gristlewicks Cash Register'
  Color = clNavy
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  OnCreate = newClick
  PixelsPerInch = 120
  TextHeight = 16
  object Bevel9: TBevel
    Left = 32
    Top = 392
    Width = 185
    Height = 137
  end
  object Bevel2: TBevel
    Left = 32
    Top = 120
    Width = 489
    Height = 41
  end
  object Bevel1: TBevel
    Left = 32
    Top = 168
    Width = 489
    Height = 41
  end
  object Bevel3: TBevel
    Left = 32
    Top = 224
    Width = 489
    Height = 41
  end
  object Bevel4: TBevel
    Left = 32
    Top = 280
    Width = 489
    Height = 41
  end
  object Bevel5: TBevel
    Left = 32
    Top = 336
    Width = 489
    Height = 41
  end
  object Bevel6: TBevel
    Left = 392
    Top = 384
    Width = 129
    Height = 41
  end
  object Bevel7: TBevel
    Left = 392
    Top = 440
    Width = 129
    Height = 41
  end
  object Bevel8: TBevel
    Left = 392
    Top = 496
    Width = 129
    Height = 41
  end
  object lburgernum: TLabel
    Left = 80
    Top = 128
    Width = 9
    Height = 19
    Caption = '0'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lfliesnum: TLabel
    Left = 80
    Top = 176
    Width = 9
    Height = 19
    Caption = '0'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object ltripenum: TLabel
    Left = 80
    Top = 232
    Width = 9
    Height = 19
    Caption = '0'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object ltunanum: TLabel
    Left = 80
    Top = 288
    Width = 9
    Height = 19
    Caption = '0'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lroachnum: TLabel
    Left = 80
    Top = 344
    Width = 9
    Height = 19
    Caption = '0'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label7: TLabel
    Left = 168
    Top = 128
    Width = 128
    Height = 19
    Caption = 'Chunder Burger'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label8: TLabel
    Left = 168
    Top = 176
    Width = 96
    Height = 19
    Caption = 'French Flies'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label9: TLabel
    Left = 168
    Top = 232
    Width = 105
    Height = 19
    Caption = 'Fillet Of Tripe'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label10: TLabel
    Left = 168
    Top = 288
    Width = 132
    Height = 19
    Caption = 'Tuna Thickshake'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label11: TLabel
    Left = 168
    Top = 344
    Width = 147
    Height = 19
    Caption = 'Cockroach Cluster'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lburgercost: TLabel
    Left = 416
    Top = 128
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lfliescost: TLabel
    Left = 416
    Top = 176
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object ltripecost: TLabel
    Left = 416
    Top = 232
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object ltunacost: TLabel
    Left = 416
    Top = 288
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lroachcost: TLabel
    Left = 416
    Top = 344
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label16: TLabel
    Left = 128
    Top = 24
    Width = 307
    Height = 30
    Caption = 'Welcome to Gristlewicks'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -25
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label17: TLabel
    Left = 136
    Top = 72
    Width = 295
    Height = 24
    Caption = 'Things that make you go erk....'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -20
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label1: TLabel
    Left = 280
    Top = 400
    Width = 90
    Height = 19
    Caption = 'Order Total'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label2: TLabel
    Left = 232
    Top = 448
    Width = 136
    Height = 19
    Caption = 'Amount tendered'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object Label3: TLabel
    Left = 312
    Top = 504
    Width = 60
    Height = 19
    Caption = 'Change'
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object lchange: TLabel
    Left = 416
    Top = 504
    Width = 5
    Height = 19
    Caption = ''
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWhite
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object ltendered: TLabel
    Left = 424
    Top = 448
    Width = 5
    Height = 19
    Caption = ''
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object lsubtotal: TLabel
    Left = 416
    Top = 392
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clRed
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object Label4: TLabel
    Left = 416
    Top = 448
    Width = 9
    Height = 19
    Caption = '$'
    Color = clNavy
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clYellow
    Font.Height = -17
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentColor = False
    ParentFont = False
  end
  object a: TButton
    Left = 40
    Top = 128
    Width = 25
    Height = 25
    Caption = '+'
    TabOrder = 0
    OnClick = onemore
  end
  object b: TButton
    Left = 40
    Top = 176
    Width = 25
    Height = 25
    Caption = '+'
    TabOrder = 1
    OnClick = onemore
  end
  object c: TButton
    Left = 40
    Top = 232
    Width = 25
    Height = 25
    Caption = '+'
    TabOrder = 2
    OnClick = onemore
  end
  object d: TButton
    Left = 40
    Top = 288
    Width = 25
    Height = 25
    Caption = '+'
    TabOrder = 3
    OnClick = onemore
  end
  object e: TButton
    Left = 40
    Top = 344
    Width = 25
    Height = 25
    Caption = '+'
    TabOrder = 4
    OnClick = onemore
  end
  object f: TButton
    Left = 104
    Top = 128
    Width = 25
    Height = 25
    Caption = '-'
    TabOrder = 5
    OnClick = onemore
  end
  object g: TButton
    Left = 104
    Top = 176
    Width = 25
    Height = 25
    Caption = '-'
    TabOrder = 6
    OnClick = onemore
  end
  object h: TButton
    Left = 104
    Top = 232
    Width = 25
    Height = 25
    Caption = '-'
    TabOrder = 7
    OnClick = onemore
  end
  object i: TButton
    Left = 104
    Top = 288
    Width = 25
    Height = 25
    Caption = '-'
    TabOrder = 8
    OnClick = onemore
  end
  object j: TButton
    Left = 104
    Top = 344
    Width = 25
    Height = 25
    Caption = '-'
    TabOrder = 9
    OnClick = onemore
  end
  object nine: TButton
    Left = 104
    Top = 400
    Width = 25
    Height = 25
    Caption = '&9'
    TabOrder = 10
    OnClick = numpad
  end
  object eight: TButton
    Left = 72
    Top = 400
    Width = 25
    Height = 25
    Caption = '&8'
    TabOrder = 11
    OnClick = numpad
  end
  object seven: TButton
    Left = 40
    Top = 400
    Width = 25
    Height = 25
    Caption = '&7'
    TabOrder = 12
    OnClick = numpad
  end
  object six: TButton
    Left = 104
    Top = 432
    Width = 25
    Height = 25
    Caption = '&6'
    TabOrder = 13
    OnClick = numpad
  end
  object five: TButton
    Left = 72
    Top = 432
    Width = 25
    Height = 25
    Caption = '&5'
    TabOrder = 14
    OnClick = numpad
  end
  object four: TButton
    Left = 40
    Top = 432
    Width = 25
    Height = 25
    Caption = '&4'
    TabOrder = 15
    OnClick = numpad
  end
  object three: TButton
    Left = 104
    Top = 464
    Width = 25
    Height = 25
    Caption = '&3'
    TabOrder = 16
    OnClick = numpad
  end
  object two: TButton
    Left = 72
    Top = 464
    Width = 25
    Height = 25
    Caption = '&2'
    TabOrder = 17
    OnClick = numpad
  end
  object one: TButton
    Left = 40
    Top = 464
    Width = 25
    Height = 25
    Caption = '&1'
    TabOrder = 18
    OnClick = numpad
  end
  object zero: TButton
    Left = 104
    Top = 496
    Width = 25
    Height = 25
    Caption = '&0'
    TabOrder = 19
    OnClick = numpad
  end
  object point: TButton
    Left = 72
    Top = 496
    Width = 25
    Height = 25
    Caption = '&.'
    TabOrder = 20
    OnClick = numpad
  end
  object done: TButton
    Left = 136
    Top = 496
    Width = 75
    Height = 25
    Caption = 'Exit'
    TabOrder = 21
    OnClick = doneClick
  end
  object new: TButton
    Left = 136
    Top = 464
    Width = 75
    Height = 25
    Caption = 'New Order'
    TabOrder = 22
    OnClick = newClick
  end
  object wipe: TButton
    Left = 136
    Top = 432
    Width = 75
    Height = 25
    Caption = 'Clear'
    TabOrder = 23
    OnClick = wipeClick
  end
  object change: TButton
    Left = 136
    Top = 400
    Width = 75
    Height = 25
    Caption = 'Serve'
    TabOrder = 24
    OnClick = changeClick
  end
end
