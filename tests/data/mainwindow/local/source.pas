unit Sample;
// Caption := _('commented out');
begin
  Caption := _('Open a catalog');
  Msg(_('Don''t save') + IntToStr(N));
    // indented comment _('also skipped')
  Hint := _(' padded ');
  X := 'no call';
end.
