{ A clock divider model for the simulation log }
program Divider;
{$APPTYPE CONSOLE}
(* Counts input edges and toggles the output
   every Ratio edges. *)
const
  Ratio = 5;
  Mask = $FF;
var
  Count, Edges: Integer;
  Output: Boolean;
begin
  Output := False; // starts low
  for Edges := 1 to 20 do
  begin
    Inc(Count);
    if Count = Ratio then
    begin
      Count := 0;
      Output := not Output;
      WriteLn('edge ', Edges, ': output ', Ord(Output), #9'toggled');
    end;
  end;
  (*$R+*) WriteLn('done, mask ', Mask and 3.25e1:0:1);
end.
